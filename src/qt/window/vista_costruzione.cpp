// Building the widgets: one a control, made when it first comes on screen, stacked as the
// layout says, coloured and named.
#include "vista.h"
#include "vista_aiuti.h"

#include "accessibile.h"
#include "accessibilita.h"
#include "conversioni_qt.h"
#include "cornice_focus.h"
#include "widget_premibili.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

namespace tarsola {

// What a screen reader says a control is, as the presentation names it.
void VistaQt::nomina(const Controllo& c, QWidget& w) {
    const QString nome = qtesto(nomeAccessibile(c));
    if (w.accessibleName() != nome) w.setAccessibleName(nome);  // tells a screen reader of the change
}

// Widgets are made when their control first comes on screen: the start screen shows
// only a few, and the program then starts as fast as a bare window.
bool VistaQt::daMostrare(const Controllo& c) const {
    for (const Controllo* k = &c; k; k = k->contenitore)
        if (!k->visibile()) return false;
    return c.finestra().mostrata;
}

void VistaQt::creaVisibili(const Finestra& f) {
    for (const auto& c : f.controlli())
        if (c->tipo != Tipo::Menu && c->tipo != Tipo::Timer && !widget(*c) && daMostrare(*c)) crea(*c);
}

QWidget* VistaQt::crea(const Controllo& costante) {
    if (QWidget* esistente = widget(costante)) return esistente;
    Controllo& k = const_cast<Controllo&>(costante);
    QWidget* genitore = k.contenitore ? crea(*k.contenitore) : finestre_.at(&k.finestra()).area;
    QWidget* w = nullptr;
    switch (k.tipo) {
        case Tipo::Pulsante: {
            auto* b = new QPushButton(genitore);
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this, [this, &k] { schermo_.click(k); });
            w = b;
            break;
        }
        case Tipo::Opzione: {
            auto* r = new QRadioButton(genitore);
            r->setAutoExclusive(false);
            // Any toggle but the model's own is a click: the mouse's, or a screen reader's
            // Toggle action, which never emits clicked.
            connect(r, &QRadioButton::toggled, this, [this, &k] {
                schermo_.click(k);
                sincronizza(k);  // the button shows the model's selection, not its own
            });
            w = r;
            break;
        }
        case Tipo::Casella:
            if (k.multiLinea) {
                auto* t = new QPlainTextEdit(genitore);
                t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                t->viewport()->installEventFilter(this);
                t->viewport()->setCursor(Qt::IBeamCursor);
                controlloDi_[t->viewport()] = &k;
                w = t;
            } else {
                auto* l = new QLineEdit(genitore);
                // The widget never cuts what it is given (its usual limit is 32767 characters).
                l->setMaxLength(std::numeric_limits<int>::max());
                l->setAlignment(k.centrato ? Qt::AlignHCenter : Qt::AlignLeft);
                w = l;
            }
            w->setContextMenuPolicy(Qt::NoContextMenu);
            w->setAcceptDrops(false);
            coloraTesto(w, k);
            break;
        case Tipo::Etichetta: {
            auto* l = new EtichettaWidget(genitore);
            if (k.eventiGestiti & CLICK) l->premuta = [this, &k] { schermo_.click(k); };  // a screen reader's Press
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (k.sfondo) {
                l->setAutoFillBackground(true);
                coloraTesto(l, k);
            }
            w = l;
            break;
        }
        case Tipo::Cornice: w = new QGroupBox(genitore); break;
        case Tipo::Figura: {
            auto* figura = new FiguraWidget(k, genitore);
            figura->premuta = [this, &k] { schermo_.click(k); };  // a screen reader's Press
            w = figura;
            break;
        }
        default: return nullptr;
    }
    w->setObjectName(QString::fromStdString(k.nome));
    impostaRuolo(*w, ruolo(k));  // before a screen reader first asks for the widget
    if (k.tipo == Tipo::Pulsante && k.sfondo) coloraTesto(w, k);
    misura(k, *w);
    w->setFocusPolicy(Qt::NoFocus);  // the model decides where the focus is
    w->installEventFilter(this);
    widget_[&k] = w;
    controlloDi_[w] = &k;
    sincronizza(k);
    impila(k.finestra(), k.contenitore);
    if (k.tipo == Tipo::Cornice)
        for (const auto& figlio : k.finestra().controlli())
            if (figlio->contenitore == &k && daMostrare(*figlio)) crea(*figlio);
    return w;
}

// Earlier rows of the layout lie on top; labels lie beneath everything else.
void VistaQt::impila(const Finestra& f, const Controllo* contenitore) {
    const auto& controlli = f.controlli();
    for (bool etichette : {true, false})
        for (auto it = controlli.rbegin(); it != controlli.rend(); ++it)
            if ((*it)->contenitore == contenitore && ((*it)->tipo == Tipo::Etichetta) == etichette)
                if (QWidget* w = widget(**it)) w->raise();
    if (corniceFocus_ && corniceFocus_->isVisible()) corniceFocus_->raise();  // the focus frame stays on top
}

}  // namespace tarsola
