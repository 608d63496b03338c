// Building the widgets: one a control, made when it first comes on screen, stacked as the
// layout says, coloured and named.
#include "vista.h"
#include "vista_aiuti.h"

#include "chiusura_x11.h"
#include "misura.h"
#include "tasti_tenuti.h"
#include "testo.h"
#include "widget.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>

#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

namespace tarsola {

QColor qcolore(Colore c) { return QColor(c.r, c.g, c.b); }

// A caption is shown as it stands: an ampersand is no mnemonic.
QString senzaMnemonico(const std::u16string& testo) { return qtesto(testo).replace(u'&', QStringLiteral("&&")); }

void coloraTesto(QWidget* w, const Controllo& c) {
    QPalette tavolozza = w->palette();
    // A text box the layout gives no colour is an editable box's colour, enabled or not.
    const QColor base = tavolozza.color(QPalette::Active, QPalette::Base);
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (!c.sfondo && c.tipo == Tipo::Casella) tavolozza.setColor(gruppo, QPalette::Base, base);
        if (c.sfondo) {
            tavolozza.setColor(gruppo, QPalette::Base, qcolore(*c.sfondo));
            tavolozza.setColor(gruppo, QPalette::Button, qcolore(*c.sfondo));
            tavolozza.setColor(gruppo, QPalette::Window, qcolore(*c.sfondo));
        }
        // A disabled box keeps its own text colour, so the statement stays readable.
        const QColor testo = c.primoPiano ? qcolore(*c.primoPiano) : tavolozza.color(QPalette::Active, QPalette::Text);
        tavolozza.setColor(gruppo, QPalette::Text, testo);
        if (c.primoPiano) {
            tavolozza.setColor(gruppo, QPalette::WindowText, testo);
            tavolozza.setColor(gruppo, QPalette::ButtonText, testo);
        }
    }
    w->setPalette(tavolozza);
}

// What a screen reader says a control is: the name the program gave it, or else its
// caption as written (a tall button's letters one a line are still one word).
void VistaQt::nomina(const Controllo& c, QWidget& w) {
    QString nome = qtesto(c.nomeAccessibile());
    if (nome.isEmpty() && (c.tipo == Tipo::Pulsante || c.tipo == Tipo::Opzione || c.tipo == Tipo::Etichetta))
        nome = qtesto(c.testo()).trimmed();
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
