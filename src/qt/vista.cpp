#include "vista.h"

#include "widget.h"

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
#include <QScrollBar>

#include <cmath>

namespace tarsola {

namespace {

QColor qcolore(Colore c) { return QColor(c.r, c.g, c.b); }

// A caption is shown as it stands: an ampersand is no mnemonic.
QString senzaMnemonico(const std::u16string& testo) { return qtesto(testo).replace(u'&', QStringLiteral("&&")); }

void coloraTesto(QWidget* w, const Controllo& c) {
    QPalette tavolozza = w->palette();
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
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
void adattaCarattere(QPlainTextEdit& t, const Controllo& c) {
    QFont f = carattereQt(c.carattere);
    const int margine = 2 * static_cast<int>(t.document()->documentMargin()) + 2;
    const QRect area = t.contentsRect();
    const QString testo = t.toPlainText();
    for (double punti = c.carattere.punti; punti >= 8; punti -= 0.5) {
        f.setPointSizeF(punti);
        const QRect necessario = QFontMetrics(f).boundingRect(
            QRect(0, 0, area.width() - margine, 1 << 20), Qt::TextWordWrap, testo);
        if (necessario.height() <= area.height() - margine) break;
    }
    if (t.font() != f) t.setFont(f);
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

VistaQt::VistaQt(Programma& programma, double pixelPerTwip) : p_(programma), pixelPerTwip_(pixelPerTwip) {
    principale_ = std::make_unique<QMainWindow>();
    area1_ = new QWidget(principale_.get());
    principale_->setCentralWidget(area1_);
    form3_ = std::make_unique<QWidget>(nullptr, Qt::Window);
    for (QWidget* w : {static_cast<QWidget*>(principale_.get()), area1_, form3_.get()}) {
        w->installEventFilter(this);
        w->setFocusPolicy(Qt::NoFocus);
    }
    const Finestra& f1 = p_.form1;
    QPalette sfondo = area1_->palette();
    if (const auto& c = f1.layout().sfondo) sfondo.setColor(QPalette::Window, qcolore(*c));
    area1_->setPalette(sfondo);
    area1_->setAutoFillBackground(true);
    area1_->setFont(carattereQt(f1.layout().carattere));
    area1_->setAttribute(Qt::WA_InputMethodEnabled);
    form3_->setFont(carattereQt(p_.form3.layout().carattere));
    form3_->resize(px(p_.form3.layout().larghezzaInterna), px(p_.form3.layout().altezzaInterna));

    // The menu's commands are added once the event loop runs, right after the window is
    // mapped and before its first paint: measuring their texts loads the fonts, and the
    // window then appears as fast as a bare one.
    principale_->menuBar();
    QTimer::singleShot(0, this, [this] { costruisciMenu(p_.form1); });
    connect(&timer_, &QTimer::timeout, this, [this] { p_.schermo.tick(p_.f1.Timer1); });

    for (const auto& c : p_.form1.controlli()) {
        if (c->tipo == Tipo::Timer) sincronizza(*c);
        else if (c->tipo != Tipo::Menu && daMostrare(*c)) crea(*c);
    }
    finestraCambiata(p_.form1);
    finestraCambiata(p_.form3);
    p_.schermo.impostaOsservatore(this);
    p_.schermo.impostaDialoghi(this);
}

VistaQt::~VistaQt() {
    p_.schermo.impostaOsservatore(nullptr);
    p_.schermo.impostaDialoghi(nullptr);
}

int VistaQt::px(int twips) const { return static_cast<int>(std::lround(twips * pixelPerTwip_)); }

QWidget* VistaQt::widget(const Controllo& c) const {
    const auto it = widget_.find(&c);
    return it == widget_.end() ? nullptr : it->second;
}

QAction* VistaQt::azione(const Controllo& c) const {
    const auto it = azioni_.find(&c);
    return it == azioni_.end() ? nullptr : it->second;
}

QWidget* VistaQt::areaDi(const Finestra& f) const { return &f == &p_.form1 ? area1_ : form3_.get(); }

void VistaQt::costruisciMenu(Finestra& f) {
    for (const auto& c : f.controlli()) {
        Controllo& k = *c;
        if (k.tipo != Tipo::Menu) continue;
        QAction* a = principale_->menuBar()->addAction(senzaMnemonico(k.testo()));
        connect(a, &QAction::triggered, this, [this, &k] {
            if (!p_.schermo.inGestore()) p_.schermo.click(k);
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
    return &c.finestra() == &p_.form1 || form3_->isVisible() || c.finestra().mostrata;
}

void VistaQt::creaVisibili(const Finestra& f) {
    for (const auto& c : f.controlli())
        if (c->tipo != Tipo::Menu && c->tipo != Tipo::Timer && !widget(*c) && daMostrare(*c)) crea(*c);
}

QWidget* VistaQt::crea(const Controllo& costante) {
    if (QWidget* esistente = widget(costante)) return esistente;
    Controllo& k = const_cast<Controllo&>(costante);
    QWidget* genitore = k.contenitore ? crea(*k.contenitore) : areaDi(k.finestra());
    QWidget* w = nullptr;
    switch (k.tipo) {
        case Tipo::Pulsante: {
            auto* b = new PulsanteWidget(genitore);
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this, [this, &k] {
                if (!p_.schermo.inGestore()) p_.schermo.click(k);
            });
            w = b;
            break;
        }
        case Tipo::Opzione: {
            auto* r = new QRadioButton(genitore);
            r->setAutoExclusive(false);
            connect(r, &QRadioButton::clicked, this, [this, &k] {
                if (!p_.schermo.inGestore()) p_.schermo.click(k);
                sincronizza(k);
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
                l->setTextMargins(0, 0, 0, 0);
                l->setAlignment(k.centrato ? Qt::AlignHCenter : Qt::AlignLeft);
                w = l;
            }
            w->setContextMenuPolicy(Qt::NoContextMenu);
            w->setAcceptDrops(false);
            coloraTesto(w, k);
            break;
        case Tipo::Etichetta: {
            auto* l = new QLabel(genitore);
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
        case Tipo::Figura: w = new FiguraWidget(k, genitore); break;
        default: return nullptr;
    }
    w->setObjectName(QString::fromStdString(k.nome));
    w->setFont(carattereQt(k.carattere));
    if (k.tipo == Tipo::Pulsante && k.sfondo) coloraTesto(w, k);
    w->setGeometry(px(k.left), px(k.top), px(k.width), px(k.height));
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
}

void VistaQt::sincronizza(const Controllo& c) {
    if (c.tipo == Tipo::Timer) {
        controlloCambiato(c, Proprieta::Intervallo);
        return;
    }
    for (Proprieta p : {Proprieta::Testo, Proprieta::Visibile, Proprieta::Abilitato, Proprieta::Caret,
                        Proprieta::Selezione, Proprieta::Disegno})
        controlloCambiato(c, p);
}

void VistaQt::controlloCambiato(const Controllo& c, Proprieta p) {
    if (c.tipo == Tipo::Timer) {
        if (p == Proprieta::Intervallo) {
            if (c.intervallo() > 0) timer_.start(c.intervallo());
            else timer_.stop();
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
                if (e->text() != qtesto(c.testo())) e->setText(qtesto(c.testo()));
                e->setCursorPosition(c.caret());
            } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
                const QString testo = testoPerDocumento(c.testo());
                if (t->toPlainText() != testo) {
                    t->setPlainText(testo);
                    adattaCarattere(*t, c);
                }
                controlloCambiato(c, Proprieta::Caret);
            }
            break;
        case Proprieta::Visibile:
            w->setVisible(c.visibile());
            if (c.tipo == Tipo::Cornice && c.visibile())
                for (const auto& figlio : c.finestra().controlli())
                    if (figlio->contenitore == &c && !widget(*figlio) && daMostrare(*figlio)) crea(*figlio);
            break;
        case Proprieta::Abilitato: w->setEnabled(c.abilitato()); break;
        case Proprieta::Caret:
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                e->setCursorPosition(c.caret());
            } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
                QTextCursor cursore = t->textCursor();
                cursore.setPosition(posizioneDocumento(c.testo(), c.caret()));
                t->setTextCursor(cursore);
            }
            break;
        case Proprieta::Selezione:
            if (auto* r = qobject_cast<QRadioButton*>(w)) r->setChecked(c.selezionato());
            break;
        case Proprieta::Disegno:
        case Proprieta::Scala: w->update(); break;
        default: break;
    }
}

void VistaQt::finestraCambiata(const Finestra& f) {
    if (&f == &p_.form1) {
        principale_->setWindowTitle(qtesto(f.caption));
        if (f.width > 0 && f.height > 0) {
            // The model sets the outer size: take the frame that the window system adds away.
            const QSize cornice = principale_->frameGeometry().size() - principale_->size();
            principale_->move(px(f.left), px(f.top));
            principale_->resize(px(f.width) - cornice.width(), px(f.height) - cornice.height());
        }
        if (f.mostrata && !principale_->isVisible()) principale_->show();
    } else {
        form3_->setWindowTitle(qtesto(f.caption));
        if (f.mostrata) creaVisibili(f);
        if (f.mostrata && !form3_->isVisible()) form3_->show();
        if (!f.mostrata && form3_->isVisible()) form3_->hide();
    }
}

void VistaQt::focusCambiato() {
    const Finestra* attiva = p_.schermo.attiva();
    if (!attiva) return;
    QWidget* finestra = attiva == &p_.form1 ? static_cast<QWidget*>(principale_.get()) : form3_.get();
    if (finestra->isVisible() && !finestra->isActiveWindow()) {
        finestra->raise();
        finestra->activateWindow();
    }
    // With no control focused the keys go to the window itself, and from there nowhere.
    QWidget* destinazione = attiva->focus ? widget(*attiva->focus) : areaDi(*attiva);
    // A button shows its focus frame only after keyboard focus moves; a text box shows its
    // caret, and would select its whole text on that kind of move.
    const bool casella = attiva->focus && attiva->focus->tipo == Tipo::Casella;
    if (destinazione) destinazione->setFocus(casella ? Qt::OtherFocusReason : Qt::TabFocusReason);
}

void VistaQt::terminato() { QCoreApplication::quit(); }

void VistaQt::messaggio(const std::u16string& testo) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tarsola addizione"), qtesto(testo), QMessageBox::Ok,
                    principale_.get());
    box.setTextFormat(Qt::PlainText);
    box.exec();
    focusCambiato();  // the focus is back where it was before the box
}

Finestra* VistaQt::finestraDi(QObject* oggetto) const {
    for (QObject* o = oggetto; o; o = o->parent()) {
        if (o == principale_.get()) return &p_.form1;
        if (o == form3_.get()) return &p_.form3;
    }
    return nullptr;
}

void VistaQt::incollaDa(int modo) {
    const QString testo = QGuiApplication::clipboard()->text(static_cast<QClipboard::Mode>(modo));
    if (!testo.isEmpty()) p_.schermo.incolla(testoModello(testo));
}

bool VistaQt::tastiera(QObject*, QKeyEvent* e) {
    Schermo& s = p_.schermo;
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
    Schermo& s = p_.schermo;
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
        return c.tipo == Tipo::Casella;  // no drag selection in a text box
    if (c.tipo == Tipo::Pulsante || c.tipo == Tipo::Opzione) return false;  // their clicked signal acts
    if (c.tipo == Tipo::Casella) {
        const bool medio = e->button() == Qt::MiddleButton;
        if (e->button() != Qt::LeftButton && !medio) return true;
        s.click(c);
        if (s.focus() == &c) {
            int posizione = 0;
            if (auto* l = qobject_cast<QLineEdit*>(widget(c))) {
                posizione = l->cursorPositionAt(e->position().toPoint());
            } else if (auto* t = qobject_cast<QPlainTextEdit*>(widget(c))) {
                const QPoint punto = oggetto == t ? t->viewport()->mapFrom(t, e->position().toPoint())
                                                  : e->position().toPoint();
                posizione = posizioneModello(c.testo(), t->cursorForPosition(punto).position());
            }
            s.caretUtente(posizione);
            if (medio) incollaDa(QClipboard::Selection);
        }
        return true;
    }
    if (e->button() == Qt::LeftButton) s.click(c);
    return true;
}

bool VistaQt::eventFilter(QObject* oggetto, QEvent* evento) {
    Schermo& s = p_.schermo;
    switch (evento->type()) {
        case QEvent::Close:
            if (oggetto == principale_.get() || oggetto == form3_.get()) {
                evento->ignore();
                if (!s.inGestore()) s.chiudi(oggetto == principale_.get() ? p_.form1 : p_.form3);
                return true;
            }
            return false;
        case QEvent::WindowActivate:
            if ((oggetto == principale_.get() || oggetto == form3_.get()) && !s.inGestore()) {
                Finestra& f = oggetto == principale_.get() ? p_.form1 : p_.form3;
                if (s.attiva() != &f && f.mostrata) s.clickFinestra(f);
            }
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
        case QEvent::KeyPress:
            if (!finestraDi(oggetto)) return false;
            if (s.inGestore()) return true;
            return tastiera(oggetto, static_cast<QKeyEvent*>(evento));
        case QEvent::KeyRelease: return finestraDi(oggetto) != nullptr;
        case QEvent::InputMethod: {
            // Accented letters from an input method or a compose sequence, as typed characters.
            auto* e = static_cast<QInputMethodEvent*>(evento);
            if (!s.inGestore()) scriviCodici(s, e->commitString());
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            const auto it = controlloDi_.find(oggetto);
            if (it == controlloDi_.end()) {
                if ((oggetto == area1_ || oggetto == form3_.get()) && evento->type() == QEvent::MouseButtonPress &&
                    !s.inGestore())
                    s.clickFinestra(oggetto == area1_ ? p_.form1 : p_.form3);
                return false;
            }
            if (s.inGestore()) return true;
            return mouse(*it->second, oggetto, static_cast<QMouseEvent*>(evento));
        }
        default: return false;
    }
}

}  // namespace tarsola
