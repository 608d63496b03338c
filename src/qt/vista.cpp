#include "vista.h"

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

namespace {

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

// A tall narrow button (ZERO, HOME) shows its one-word caption one letter a line.
QString captionPulsante(const QPushButton& b, const std::u16string& testo) {
    const QString caption = senzaMnemonico(testo);
    if (b.width() >= b.height() || caption.contains(u' ') || caption.size() < 2) return caption;
    QStringList lettere;
    for (const QChar ch : caption) lettere << QString(ch);
    return lettere.join(u'\n');
}

// A statement longer than its box is shown in a smaller size, so the child reads it whole.
void adattaCarattere(QPlainTextEdit& t, const Controllo& c, double pixelPerTwip) {
    QFont f = carattereQt(c.carattere, pixelPerTwip);
    // A text of thousands of characters cannot fit at any size: it keeps the layout's
    // size and wraps, and measuring it again and again would only freeze the window.
    constexpr qsizetype piuLungoDaAdattare = 2000;
    if (t.document()->characterCount() > piuLungoDaAdattare) {
        if (t.font() != f) t.setFont(f);
        return;
    }
    const int margine = 2 * static_cast<int>(t.document()->documentMargin()) + 2;
    const QRect area = t.contentsRect();
    const QString testo = t.toPlainText();
    const double inizio = f.pointSizeF();
    const double passo = inizio / c.carattere.punti;  // a model point at this scale
    for (double punti = inizio; punti >= 8 * passo; punti -= passo / 2) {
        f.setPointSizeF(punti);
        const QRect necessario =
            QFontMetrics(f).boundingRect(QRect(0, 0, area.width() - margine, 1 << 20), Qt::TextWordWrap, testo);
        if (necessario.height() <= area.height() - margine) break;
    }
    if (t.font() != f) t.setFont(f);
}

// A disabled multi-line box neither scrolls nor takes the caret, so it only ever shows
// the beginning of its text: it is given that much, and a wrong copy of a megabyte in the
// error window does not freeze the window while the text is laid out.
std::u16string testoVisibile(const Controllo& c) {
    constexpr std::size_t piuDiQuantoSiVede = 4096;
    if (c.abilitato() || c.testo().size() <= piuDiQuantoSiVede) return c.testo();
    return c.testo().substr(0, static_cast<std::size_t>(allineaCaret(c.testo(), piuDiQuantoSiVede)));
}

std::optional<Tasto> tastoSpeciale(int tasto) {
    switch (tasto) {
        case Qt::Key_Tab: return Tasto::Tab;
        case Qt::Key_Backtab: return Tasto::TabIndietro;
        case Qt::Key_Backspace: return Tasto::Backspace;
        case Qt::Key_Delete: return Tasto::Delete;
        case Qt::Key_Return:
        case Qt::Key_Enter: return Tasto::Enter;
        case Qt::Key_Escape: return Tasto::Escape;
        case Qt::Key_Left: return Tasto::Left;
        case Qt::Key_Right: return Tasto::Right;
        case Qt::Key_Home: return Tasto::Home;
        case Qt::Key_End: return Tasto::End;
        default: return std::nullopt;
    }
}

void scriviCodici(Schermo& schermo, const QString& testo) {
    for (const char32_t cp : testo.toUcs4()) schermo.carattere(cp);
}

}  // namespace

VistaQt::VistaQt(Schermo& schermo, double pixelPerTwip, bool riempi)
    : schermo_(schermo), pixelPerTwip_(pixelPerTwip), riempi_(riempi) {
    QAccessible::installFactory(accessibileDi);
    filtroTasti_ = std::make_unique<FiltroTastiTenuti>([this](QObject* o) {
        const Controllo* c = controlloDi(o);
        return c && c->tipo == Tipo::Casella;
    });
    QCoreApplication::instance()->installEventFilter(filtroTasti_.get());
    chiusuraX11_ = std::make_unique<ChiusuraX11>([this](WId w) { chiusuraDalWindowManager(w); });
    for (const auto& fin : schermo_.finestre()) {
        const Finestra& f = *fin;
        FinestraQt& q = finestre_[&f];
        if (f.layout().menu.empty()) {
            q.alto = std::make_unique<QWidget>(nullptr, Qt::Window);
            q.area = q.alto.get();
            q.alto->resize(px(f.layout().larghezzaInterna), px(f.layout().altezzaInterna));
        } else {
            auto principale = std::make_unique<QMainWindow>();
            q.area = new QWidget(principale.get());
            principale->setCentralWidget(q.area);
            // The menu's commands are added once the event loop runs, right after the window
            // is mapped and before its first paint: measuring their texts loads the fonts,
            // and the window then appears as fast as a bare one.
            principale->menuBar();
            QTimer::singleShot(0, this, [this, &f] { costruisciMenu(f); });
            q.alto = std::move(principale);
        }
        for (QWidget* w : {q.alto.get(), q.area}) {
            w->installEventFilter(this);
            w->setFocusPolicy(Qt::NoFocus);
        }
        if (const auto& c = f.layout().sfondo) {
            QPalette sfondo = q.area->palette();
            sfondo.setColor(QPalette::Window, qcolore(*c));
            q.area->setPalette(sfondo);
            q.area->setAutoFillBackground(true);
        }
        q.area->setFont(carattereQt(f.layout().carattere, pixelPerTwip_));
        q.area->setAttribute(Qt::WA_InputMethodEnabled);

        for (const auto& c : f.controlli()) {
            if (c->tipo == Tipo::Timer) {
                const Controllo& k = *c;
                auto t = std::make_unique<QTimer>();
                connect(t.get(), &QTimer::timeout, this, [this, &k] { schermo_.tick(const_cast<Controllo&>(k)); });
                timer_[&k] = std::move(t);
                sincronizza(k);
            } else if (c->tipo != Tipo::Menu && daMostrare(*c)) {
                crea(*c);
            }
        }
        finestraCambiata(f);
    }
    schermo_.impostaOsservatore(this);
    schermo_.impostaDialoghi(this);
    // The focus frame follows the keyboard onto any control, in either window.
    corniceFocus_ = std::make_unique<CorniceFocus>();
    corniceFocus_->impostaSpessore(std::max(3, px(40)));
    seguiFocus_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ora) {
        const Controllo* c = ora ? controlloDi(ora) : nullptr;
        corniceFocus_->segui(c ? widget(*c) : nullptr);
    });
}

VistaQt::~VistaQt() {
    disconnect(seguiFocus_);
    QCoreApplication::instance()->removeEventFilter(filtroTasti_.get());
    schermo_.impostaOsservatore(nullptr);
    schermo_.impostaDialoghi(nullptr);
    for (auto& [f, q] : finestre_) q.alto->removeEventFilter(this);
    corniceFocus_.reset();  // it may lie in one of the windows
    finestre_.clear();      // the widgets go while the maps that name them are still there
}

// What a screen reader says a control is: the name the program gave it, or else its
// caption as written (a tall button's letters one a line are still one word).
void VistaQt::nomina(const Controllo& c, QWidget& w) {
    QString nome = qtesto(c.nomeAccessibile());
    if (nome.isEmpty() && (c.tipo == Tipo::Pulsante || c.tipo == Tipo::Opzione || c.tipo == Tipo::Etichetta))
        nome = qtesto(c.testo()).trimmed();
    if (w.accessibleName() != nome) w.setAccessibleName(nome);  // tells a screen reader of the change
}

int VistaQt::px(int twips) const { return static_cast<int>(std::lround(twips * pixelPerTwip_)); }

// Size, place and font of a control's widget at the present scale.
void VistaQt::misura(const Controllo& k, QWidget& w) {
    w.setFont(carattereQt(k.carattere, pixelPerTwip_));
    w.setGeometry(px(k.left), px(k.top), px(k.width), px(k.height));
    // The digits keep a little room from the box's edge.
    if (auto* l = qobject_cast<QLineEdit*>(&w)) l->setTextMargins(std::max(2, px(30)), 0, std::max(2, px(30)), 0);
}

// The design drawn again at another scale: every widget, font and window but the main one,
// which stays on the whole screen.
void VistaQt::riscala(double pixelPerTwip) {
    pixelPerTwip_ = pixelPerTwip;
    if (corniceFocus_) corniceFocus_->impostaSpessore(std::max(3, px(40)));
    for (auto& [f, q] : finestre_) {
        q.area->setFont(carattereQt(f->layout().carattere, pixelPerTwip_));
        for (const auto& c : f->controlli()) {
            QWidget* w = widget(*c);
            if (!w) continue;
            misura(*c, *w);
            if (auto* t = qobject_cast<QPlainTextEdit*>(w)) adattaCarattere(*t, *c, pixelPerTwip_);
            else controlloCambiato(*c, Proprieta::Testo);  // a tall button's caption depends on its size
        }
        if (f != &schermo_.principale()) finestraCambiata(*f);
    }
}

// The main window's client area has its size: the design is drawn as large as fits it.
void VistaQt::adattaAllArea(QSize area) {
    if (!riempi_ || area.isEmpty()) return;
    const double nuova = pixelPerTwipCheEntra(area.width(), area.height(), estensione(schermo_.principale().layout()));
    if (std::abs(nuova - pixelPerTwip_) > 1e-6) riscala(nuova);
}

QWidget* VistaQt::finestra(const Finestra& f) const {
    const auto it = finestre_.find(&f);
    return it == finestre_.end() ? nullptr : it->second.alto.get();
}

QMainWindow* VistaQt::principale() const { return qobject_cast<QMainWindow*>(finestra(schermo_.principale())); }

QWidget* VistaQt::widget(const Controllo& c) const {
    const auto it = widget_.find(&c);
    return it == widget_.end() ? nullptr : it->second;
}

QAction* VistaQt::azione(const Controllo& c) const {
    const auto it = azioni_.find(&c);
    return it == azioni_.end() ? nullptr : it->second;
}

const Controllo* VistaQt::controlloDi(const QObject* oggetto) const {
    const auto it = controlloDi_.find(oggetto);
    return it == controlloDi_.end() ? nullptr : it->second;
}

QTimer* VistaQt::timer(const Controllo& c) const {
    const auto it = timer_.find(&c);
    return it == timer_.end() ? nullptr : it->second.get();
}

// The keyboard's way into the menu bar (F10, or Alt alone): the first command that can be
// used is highlighted; the arrows move, Enter or Space runs one, Escape goes back.
void VistaQt::apriMenu() {
    QMainWindow* m =
        qobject_cast<QMainWindow*>(finestra(schermo_.attiva() ? *schermo_.attiva() : schermo_.principale()));
    if (!m || !m->isVisible()) return;  // the active window has no menu bar
    QMenuBar* barra = m->menuBar();
    for (QAction* a : barra->actions()) {
        if (a->isEnabled() && a->isVisible()) {
            barra->setActiveAction(a);
            break;
        }
    }
    barra->setFocus(Qt::MenuBarFocusReason);
}

void VistaQt::chiudiMenu() {
    for (auto& [f, q] : finestre_)
        if (auto* m = qobject_cast<QMainWindow*>(q.alto.get()); m && m->menuBar()->hasFocus())
            m->menuBar()->setActiveAction(nullptr);
    focusCambiato();
}

void VistaQt::costruisciMenu(const Finestra& f) {
    auto* barra = qobject_cast<QMainWindow*>(finestra(f))->menuBar();
    barra->installEventFilter(this);
    for (const auto& c : f.controlli()) {
        Controllo& k = *c;
        if (k.tipo != Tipo::Menu) continue;
        QAction* a = barra->addAction(senzaMnemonico(k.testo()));
        connect(a, &QAction::triggered, this, [this, &k] {
            schermo_.click(k);
            chiudiMenu();  // the keys go back where the program has its focus
        });
        azioni_[&k] = a;
        sincronizza(k);
    }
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

void VistaQt::sincronizza(const Controllo& c) {
    if (c.tipo == Tipo::Timer) {
        controlloCambiato(c, Proprieta::Intervallo);
        return;
    }
    for (Proprieta p : {Proprieta::Testo, Proprieta::Visibile, Proprieta::Abilitato, Proprieta::Caret,
                        Proprieta::Selezione, Proprieta::Disegno, Proprieta::NomeAccessibile})
        controlloCambiato(c, p);
}

void VistaQt::controlloCambiato(const Controllo& c, Proprieta p) {
    if (QTimer* t = timer(c)) {
        if (p == Proprieta::Intervallo) {
            if (c.intervallo() > 0) t->start(c.intervallo());
            else t->stop();
        }
        return;
    }
    if (QAction* a = azione(c)) {
        if (p == Proprieta::Testo) a->setText(senzaMnemonico(c.testo()));
        if (p == Proprieta::Abilitato) a->setEnabled(c.abilitato());
        return;
    }
    QWidget* w = widget(c);
    if (!w) {
        if (p == Proprieta::Visibile && daMostrare(c)) crea(c);
        return;
    }
    switch (p) {
        case Proprieta::Testo:
            if (auto* b = qobject_cast<QPushButton*>(w)) b->setText(captionPulsante(*b, c.testo()));
            else if (auto* r = qobject_cast<QRadioButton*>(w)) r->setText(senzaMnemonico(c.testo()));
            else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(qtesto(c.testo()));
            else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(senzaMnemonico(c.testo()));
            else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                mostraRiga(*e, c);
            } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
                const QString testo = testoPerDocumento(testoVisibile(c));
                const QString prima = t->toPlainText();
                if (prima != testo) {
                    t->setPlainText(testo);
                    adattaCarattere(*t, c, pixelPerTwip_);
                    // A screen reader hears of the new statement or copy.
                    if (QAccessible::isActive()) {
                        QAccessibleTextUpdateEvent cambio(t, 0, prima, testo);
                        QAccessible::updateAccessibility(&cambio);
                    }
                }
                controlloCambiato(c, Proprieta::Caret);
            }
            nomina(c, *w);
            break;
        case Proprieta::NomeAccessibile: nomina(c, *w); break;
        case Proprieta::Visibile:
            w->setVisible(c.visibile());
            if (c.tipo == Tipo::Cornice && c.visibile())
                for (const auto& figlio : c.finestra().controlli())
                    if (figlio->contenitore == &c && !widget(*figlio) && daMostrare(*figlio)) crea(*figlio);
            break;
        case Proprieta::Abilitato:
            w->setEnabled(c.abilitato());
            if (qobject_cast<QPlainTextEdit*>(w)) controlloCambiato(c, Proprieta::Testo);
            break;
        case Proprieta::Caret:
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                mostraRiga(*e, c);
            } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
                // Within an event the widget may still hold the text the event started from.
                const int fine = t->document()->characterCount() - 1;
                QTextCursor cursore = t->textCursor();
                cursore.setPosition(std::min(posizioneDocumento(c.testo(), c.caret()), fine));
                t->setTextCursor(cursore);  // and scrolls so that the caret is seen
            }
            break;
        case Proprieta::Selezione:
            if (auto* r = qobject_cast<QRadioButton*>(w)) {
                const QSignalBlocker muto(r);  // the model's own selection is no click
                r->setChecked(c.selezionato());
            }
            break;
        case Proprieta::Disegno:
        case Proprieta::Scala: w->update(); break;
        default: break;
    }
}

// A one-line box shows some 30 characters around its caret, yet its widget lays out the
// whole text it is given again at every change: with a megabyte that takes a third of a
// second a key. Past a length the widget is given a piece of the text around the caret,
// which holds everything the box can show; the piece moves only when the caret nears
// its edges, so the text does not jump while the child types.
void VistaQt::mostraRiga(QLineEdit& e, const Controllo& c) {
    constexpr int pezzo = 16384;
    constexpr int margine = 1024;
    const std::u16string& testo = c.testo();
    const int lunghezza = static_cast<int>(testo.size());
    const int caret = c.caret();
    int& inizio = inizioRiga_[&c];
    if (lunghezza <= pezzo) {
        inizio = 0;
    } else {
        const bool vicinoAlBordo = (caret < inizio + margine && inizio > 0) ||
                                   (caret > inizio + pezzo - margine && inizio + pezzo < lunghezza);
        if (vicinoAlBordo || inizio + pezzo > lunghezza) inizio = std::clamp(caret - pezzo / 2, 0, lunghezza - pezzo);
        inizio = allineaCaret(testo, inizio);  // never half of a surrogate pair
    }
    const int fine = lunghezza <= pezzo ? lunghezza : allineaCaret(testo, inizio + pezzo);
    const QString visibile = QString::fromUtf16(testo.data() + inizio, fine - inizio);
    if (e.text() != visibile) e.setText(visibile);
    e.setCursorPosition(std::clamp(caret - inizio, 0, fine - inizio));
}

void VistaQt::finestraCambiata(const Finestra& f) {
    QWidget* alto = finestra(f);
    if (!alto) return;
    alto->setWindowTitle(qtesto(f.caption));
    if (f.width > 0 && f.height > 0) {
        // The model sets the outer size: take the frame that the window system adds away.
        const QSize cornice = alto->frameGeometry().size() - alto->size();
        QRect esterno(px(f.left), px(f.top), px(f.width), px(f.height));
        // A window as large as the model's screen covers the real one exactly, whatever
        // the scale the design is drawn at.
        const QScreen* schermo = alto->screen();
        if (schermo && f.left <= 0 && f.top <= 0 && f.left + f.width >= schermo_.larghezzaSchermo() &&
            f.top + f.height >= schermo_.altezzaSchermo())
            esterno = schermo->geometry();
        alto->move(esterno.topLeft());
        alto->resize(esterno.width() - cornice.width(), esterno.height() - cornice.height());
    } else if (f.layout().menu.empty()) {
        // A window the program never sizes keeps its design's client area, at the present scale.
        alto->resize(px(f.layout().larghezzaInterna), px(f.layout().altezzaInterna));
    }
    if (f.mostrata) creaVisibili(f);
    if (f.mostrata && !alto->isVisible()) alto->show();
    if (!f.mostrata && alto->isVisible()) alto->hide();
}

void VistaQt::focusCambiato() {
    const Finestra* attiva = schermo_.attiva();
    if (!attiva) return;
    QWidget* alto = finestra(*attiva);
    if (alto->isVisible() && !alto->isActiveWindow()) {
        alto->raise();
        alto->activateWindow();
    }
    // With no control focused the keys go to the window itself, and from there nowhere.
    QWidget* destinazione = attiva->focus ? widget(*attiva->focus) : finestre_.at(attiva).area;
    // A button shows its focus frame only after keyboard focus moves; a text box shows its
    // caret, and would select its whole text on that kind of move.
    const bool casella = attiva->focus && attiva->focus->tipo == Tipo::Casella;
    if (destinazione) destinazione->setFocus(casella ? Qt::OtherFocusReason : Qt::TabFocusReason);
}

void VistaQt::terminato() { QCoreApplication::quit(); }

void VistaQt::messaggio(const std::u16string& testo) {
    const Finestra* attiva = schermo_.attiva();
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), qtesto(testo), QMessageBox::Ok,
                    finestra(attiva ? *attiva : schermo_.principale()));
    box.setTextFormat(Qt::PlainText);
    box.setFont(carattereQt(schermo_.principale().layout().carattere, pixelPerTwip_));  // the same scale
    scatola_ = &box;
    box.exec();
    scatola_ = nullptr;
    focusCambiato();  // the focus is back where it was before the box
    // The main window was closed while the box was open: the box went first, the program
    // ends as soon as the handler that showed it is over.
    if (chiusuraRimandata_) QTimer::singleShot(0, this, [this] { schermo_.chiudi(schermo_.principale()); });
}

void VistaQt::chiusuraDalWindowManager(WId finestraNativa) {
    QWidget* principale = finestra(schermo_.principale());
    if (!scatola_ || !principale || principale->winId() != finestraNativa) return;
    chiusuraRimandata_ = true;
    scatola_->done(QMessageBox::Ok);
}

Finestra* VistaQt::finestraDi(QObject* oggetto) const {
    for (QObject* o = oggetto; o; o = o->parent())
        for (const auto& [f, q] : finestre_)
            if (o == q.alto.get()) return const_cast<Finestra*>(f);
    return nullptr;
}

void VistaQt::incollaDa(int modo) {
    const QString testo = QGuiApplication::clipboard()->text(static_cast<QClipboard::Mode>(modo));
    if (!testo.isEmpty()) schermo_.incolla(testoModello(testo));
}

bool VistaQt::tastiera(QKeyEvent* e) {
    Schermo& s = schermo_;
    if (e->matches(QKeySequence::Paste)) {
        incollaDa(QClipboard::Clipboard);
        return true;
    }
    if (const auto t = tastoSpeciale(e->key())) {
        s.tasto(*t);
        return true;
    }
    const bool controllo = e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    const bool alt = (e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::GroupSwitchModifier);
    if (!controllo && !alt && !e->text().isEmpty()) scriviCodici(s, e->text());
    return !alt;  // Alt combinations stay with the menu bar and the window system
}

bool VistaQt::mouse(Controllo& c, QObject* oggetto, QMouseEvent* e) {
    Schermo& s = schermo_;
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
        return c.tipo == Tipo::Casella;                                     // no drag selection in a text box
    if (c.tipo == Tipo::Pulsante || c.tipo == Tipo::Opzione) return false;  // their clicked signal acts
    if (c.tipo == Tipo::Casella) {
        const bool medio = e->button() == Qt::MiddleButton;
        if (e->button() != Qt::LeftButton && !medio) return true;
        // Where the child clicked, read from the text as it is shown now, before the click
        // moves the caret (and with it the piece of a long line that is shown).
        int posizione = 0;
        if (auto* l = qobject_cast<QLineEdit*>(widget(c))) {
            posizione = inizioRiga_[&c] + l->cursorPositionAt(e->position().toPoint());
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(widget(c))) {
            const QPoint punto =
                oggetto == t ? t->viewport()->mapFrom(t, e->position().toPoint()) : e->position().toPoint();
            posizione = posizioneModello(c.testo(), t->cursorForPosition(punto).position());
        }
        s.click(c);
        if (s.focus() == &c) {
            s.caretUtente(posizione);
            if (medio) incollaDa(QClipboard::Selection);
        }
        return true;
    }
    if (e->button() == Qt::LeftButton) s.click(c);
    return true;
}

bool VistaQt::eventFilter(QObject* oggetto, QEvent* evento) {
    Schermo& s = schermo_;
    switch (evento->type()) {
        case QEvent::Close:
            // The title bar's close is the model's close command: the model decides what goes.
            if (Finestra* f = finestraDi(oggetto); f && oggetto == finestra(*f)) {
                evento->ignore();
                s.chiudi(*f);
                return true;
            }
            return false;
        case QEvent::WindowActivate:
            if (Finestra* f = finestraDi(oggetto); f && oggetto == finestra(*f) && s.attiva() != f && f->mostrata)
                s.clickFinestra(*f);
            return false;
        case QEvent::ShortcutOverride: {
            // Keep typing away from shortcuts while a control takes it.
            auto* e = static_cast<QKeyEvent*>(evento);
            if (!(e->modifiers() & Qt::AltModifier)) {
                e->accept();
                return true;
            }
            return false;
        }
        case QEvent::Resize:
            if (Finestra* f = finestraDi(oggetto); f == &schermo_.principale() && oggetto == finestre_.at(f).area)
                adattaAllArea(static_cast<QResizeEvent*>(evento)->size());
            return false;
        case QEvent::KeyPress: {
            auto* e = static_cast<QKeyEvent*>(evento);
            if (qobject_cast<QMenuBar*>(oggetto)) {
                // Escape or F10 leave the menu bar; its own keys move along it.
                if (e->key() != Qt::Key_Escape && e->key() != Qt::Key_F10) return false;
                chiudiMenu();
                return true;
            }
            if (!finestraDi(oggetto)) return false;
            altDaSolo_ = e->key() == Qt::Key_Alt && e->modifiers() == Qt::AltModifier;
            if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier) {
                apriMenu();
                return true;
            }
            return tastiera(e);
        }
        case QEvent::KeyRelease: {
            if (qobject_cast<QMenuBar*>(oggetto)) return false;
            // Alt pressed and let go alone opens the menu bar, as on most desktops.
            const bool alt = static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Alt && altDaSolo_;
            altDaSolo_ = false;
            if (alt && finestraDi(oggetto)) apriMenu();
            return finestraDi(oggetto) != nullptr;
        }
        case QEvent::InputMethod:
            // Accented letters from an input method or a compose sequence, as typed characters.
            scriviCodici(s, static_cast<QInputMethodEvent*>(evento)->commitString());
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            const auto it = controlloDi_.find(oggetto);
            if (it == controlloDi_.end()) {
                // A click on a window's own surface activates that window.
                if (Finestra* f = finestraDi(oggetto);
                    f && oggetto == finestre_.at(f).area && evento->type() == QEvent::MouseButtonPress)
                    s.clickFinestra(*f);
                return false;
            }
            return mouse(*it->second, oggetto, static_cast<QMouseEvent*>(evento));
        }
        default: return false;
    }
}

}  // namespace tarsola
