#include "accessibilita.h"

#include "finestra_con_menu.h"
#include "widget_premibili.h"

#include <QAccessibleWidget>
#include <QRadioButton>
#include <QVariant>

namespace tarsola {

QAccessible::Role ruoloQt(Ruolo r) {
    switch (r) {
        case Ruolo::Pulsante: return QAccessible::PushButton;
        case Ruolo::Casella:
        case Ruolo::TestoLetto: return QAccessible::EditableText;
        case Ruolo::Testo: return QAccessible::StaticText;
        case Ruolo::Gruppo: return QAccessible::Grouping;
        case Ruolo::Radio: return QAccessible::RadioButton;
        case Ruolo::Immagine: return QAccessible::Graphic;
        case Ruolo::VoceMenu: return QAccessible::MenuItem;
        case Ruolo::Nessuno: return QAccessible::NoRole;
    }
    return QAccessible::NoRole;
}

void impostaRuolo(QWidget& w, Ruolo r) { w.setProperty("tarsola-ruolo", static_cast<int>(r)); }

namespace {

// The role the presentation gave the control a widget shows, as the toolkit names it.
QAccessible::Role ruoloDi(const QObject* o, QAccessible::Role altrimenti) {
    const QVariant r = o->property("tarsola-ruolo");
    return r.isValid() ? ruoloQt(static_cast<Ruolo>(r.toInt())) : altrimenti;
}

class FiguraAccessibile : public QAccessibleWidget {
public:
    explicit FiguraAccessibile(FiguraWidget* figura)
        : QAccessibleWidget(figura, ruoloDi(figura, QAccessible::Graphic)) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& azione) override {
        auto* figura = static_cast<FiguraWidget*>(widget());
        if (azione == pressAction() && figura->premuta && figura->isEnabled()) figura->premuta();
    }
};

class EtichettaAccessibile : public QAccessibleWidget {
public:
    explicit EtichettaAccessibile(EtichettaWidget* etichetta)
        : QAccessibleWidget(etichetta, ruoloDi(etichetta, QAccessible::StaticText)) {}
    QString text(QAccessible::Text t) const override {
        const QString testo = QAccessibleWidget::text(t);
        return t == QAccessible::Name && testo.isEmpty() ? static_cast<QLabel*>(widget())->text() : testo;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& azione) override {
        auto* etichetta = static_cast<EtichettaWidget*>(widget());
        if (azione == pressAction() && etichetta->isEnabled()) etichetta->premuta();
    }
};

// An option button is a radio button to a screen reader (the toolkit calls a button that
// is not exclusive by itself a check box), and its actions do what a click does.
class OpzioneAccessibile : public QAccessibleWidget {
public:
    explicit OpzioneAccessibile(QRadioButton* opzione)
        : QAccessibleWidget(opzione, ruoloDi(opzione, QAccessible::RadioButton)) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<QRadioButton*>(widget())->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& azione) override {
        auto* opzione = static_cast<QRadioButton*>(widget());
        if ((azione == pressAction() || azione == toggleAction()) && opzione->isEnabled()) opzione->click();
    }
};

}  // namespace

QAccessibleInterface* accessibileDi(const QString&, QObject* oggetto) {
    if (auto* figura = dynamic_cast<FiguraWidget*>(oggetto)) return new FiguraAccessibile(figura);
    // A window with a title bar and a menu bar is a frame to a screen reader, as a main
    // window is.
    if (auto* finestra = dynamic_cast<FinestraConMenu*>(oggetto))
        return new QAccessibleWidget(finestra, QAccessible::Window);
    if (auto* opzione = qobject_cast<QRadioButton*>(oggetto)) return new OpzioneAccessibile(opzione);
    if (auto* etichetta = dynamic_cast<EtichettaWidget*>(oggetto); etichetta && etichetta->premuta)
        return new EtichettaAccessibile(etichetta);
    return nullptr;
}

}  // namespace tarsola
