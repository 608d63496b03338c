// The view: its windows made at start, what it answers about them, and the message box.
#include "vista.h"
#include "vista_aiuti.h"

#include "accessibilita.h"
#include "chiusura_x11.h"
#include "conversioni_qt.h"
#include "cornice_focus.h"
#include "finestra_con_menu.h"
#include "tasti_tenuti.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMessageBox>

namespace tarsola {

VistaQt::VistaQt(Schermo& schermo, double pixelPerTwip, bool riempi)
    : schermo_(schermo), pixelPerTwip_(pixelPerTwip), riempi_(riempi) {
    QAccessible::installFactory(accessibileDi);
    scalaStile();
    filtroTasti_ = std::make_unique<FiltroTastiTenuti>([this](QObject* o) {
        const Controllo* c = controlloDi(o);
        return c && c->tipo == Tipo::Casella;
    });
    QCoreApplication::instance()->installEventFilter(filtroTasti_.get());
    // Asking the X server for its names waits for answers: that is done once the window is
    // up, and before any message box can be open.
    QTimer::singleShot(0, this, [this] {
        chiusuraX11_ = std::make_unique<ChiusuraX11>([this](WId w) { chiusuraDalWindowManager(w); });
    });
    for (const auto& fin : schermo_.finestre()) {
        const Finestra& f = *fin;
        FinestraQt& q = finestre_[&f];
        if (f.layout().menu.empty()) {
            q.alto = std::make_unique<QWidget>(nullptr, Qt::Window);
            q.area = q.alto.get();
            q.alto->resize(px(f.layout().larghezzaInterna), px(f.layout().altezzaInterna));
        } else {
            auto principale = std::make_unique<FinestraConMenu>();
            q.area = principale->areaCentrale();
            // The client area is shown once its window is on screen: showing the first
            // control starts the screen readers' bridge, which then no longer delays it.
            q.area->hide();
            // The menu bar is made once the event loop runs, right after the window is
            // mapped and before its first paint: making it loads the style's images, and
            // measuring its commands loads the fonts.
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

QWidget* VistaQt::finestra(const Finestra& f) const {
    const auto it = finestre_.find(&f);
    return it == finestre_.end() ? nullptr : it->second.alto.get();
}

FinestraConMenu* VistaQt::principale() const { return dynamic_cast<FinestraConMenu*>(finestra(schermo_.principale())); }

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

void VistaQt::terminato() { QCoreApplication::quit(); }

void VistaQt::messaggio(const std::u16string& testo) {
    if (primaDelMessaggio) primaDelMessaggio();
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

}  // namespace tarsola
