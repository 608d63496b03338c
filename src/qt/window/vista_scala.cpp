// Scale and menu: the design drawn at the scale that fits, and the menu bar with its
// keyboard way in.
#include "vista.h"
#include "vista_aiuti.h"

#include "conversioni_qt.h"
#include "cornice_focus.h"
#include "finestra_con_menu.h"
#include "misura.h"
#include "stile_in_scala.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

namespace tarsola {

int VistaQt::px(int twips) const { return static_cast<int>(std::lround(twips * pixelPerTwip_)); }

// Size, place and font of a control's widget at the present scale.
void VistaQt::misura(const Controllo& k, QWidget& w) {
    if (qobject_cast<QPushButton*>(&w)) w.setFont(carattereDidascalia(k, pixelPerTwip_, px(k.width), px(k.height)));
    else w.setFont(carattereQt(k.carattere, pixelPerTwip_));
    w.setGeometry(px(k.left), px(k.top), px(k.width), px(k.height));
    // The digits keep a little room from the box's edge.
    if (auto* l = qobject_cast<QLineEdit*>(&w)) l->setTextMargins(std::max(2, px(30)), 0, std::max(2, px(30)), 0);
}

// The design drawn again at another scale: every widget, font and window but the main one,
// which stays on the whole screen.
void VistaQt::riscala(double pixelPerTwip) {
    pixelPerTwip_ = pixelPerTwip;
    scalaStile();
    if (corniceFocus_) corniceFocus_->impostaSpessore(std::max(3, px(40)));
    // The menu bar's height takes from the client area the scale is fitted to: its font
    // follows only a change of more than a twentieth, so that the two settle at once.
    if (std::abs(pixelPerTwip_ - pixelPerTwipMenu_) > pixelPerTwipMenu_ / 20) scalaMenu();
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

// The keyboard's way into the menu bar (F10, or Alt alone): the first command that can be
// used is highlighted; the arrows move, Enter or Space runs one, Escape goes back.
void VistaQt::apriMenu() {
    auto* m = dynamic_cast<FinestraConMenu*>(finestra(schermo_.attiva() ? *schermo_.attiva() : schermo_.principale()));
    if (!m || !m->isVisible()) return;  // the active window has no menu bar
    QMenuBar* barra = m->barraMenu();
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
        if (auto* m = dynamic_cast<FinestraConMenu*>(q.alto.get()))
            if (QMenuBar* barra = m->barraMenuSeEsiste(); barra && barra->hasFocus()) barra->setActiveAction(nullptr);
    focusCambiato();
}

void VistaQt::scalaStile() {
    if (auto* stile = dynamic_cast<StileInScala*>(QApplication::style())) stile->impostaScala(pixelPerTwip_);
}

void VistaQt::scalaMenu() {
    pixelPerTwipMenu_ = pixelPerTwip_;
    for (auto& [f, q] : finestre_)
        if (auto* m = dynamic_cast<FinestraConMenu*>(q.alto.get()))
            if (QMenuBar* barra = m->barraMenuSeEsiste()) barra->setFont(carattereMenu(pixelPerTwip_));
}

void VistaQt::costruisciMenu(const Finestra& f) {
    QMenuBar* barra = dynamic_cast<FinestraConMenu*>(finestra(f))->barraMenu();
    barra->setFont(carattereMenu(pixelPerTwip_));
    pixelPerTwipMenu_ = pixelPerTwip_;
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

}  // namespace tarsola
