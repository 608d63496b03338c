// The real windows: one top-level window per model window and one widget per control,
// kept in step with the model. User input reaches the model only as its own operations.
// The view knows no window or control by name: it walks what the model holds.
#pragma once

#include "schermo.h"

#include <QLineEdit>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QMessageBox;
class QKeyEvent;
class QMouseEvent;

namespace tarsola {

class FinestraConMenu;

class VistaQt : public QObject, public Osservatore, public Dialoghi {
public:
    // The model's twips become pixelPerTwip pixels each.
    // The design is drawn at pixelPerTwip; with riempi, as large as fits the main window's
    // client area whenever that changes size.
    VistaQt(Schermo& schermo, double pixelPerTwip, bool riempi = false);
    double pixelPerTwip() const { return pixelPerTwip_; }
    ~VistaQt() override;

    // The top-level window of a model window: a FinestraConMenu for one with a menu bar.
    QWidget* finestra(const Finestra& f) const;
    FinestraConMenu* principale() const;
    QWidget* widget(const Controllo& c) const;  // null until the control first comes on screen
    QAction* azione(const Controllo& c) const;
    QTimer* timer(const Controllo& c) const;
    const Controllo* controlloDi(const QObject* oggetto) const;  // the control a widget shows

    // Osservatore
    void controlloCambiato(const Controllo& c, Proprieta p) override;
    void finestraCambiata(const Finestra& f) override;
    void focusCambiato() override;
    void terminato() override;

    // Dialoghi: a modal message box with an OK button.
    void messaggio(const std::u16string& testo) override;
    // Called before a message box opens: the program sets the toolkit's words (the box's
    // button) to the interface's language, which the view does not know.
    std::function<void()> primaDelMessaggio;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    struct FinestraQt {
        std::unique_ptr<QWidget> alto;  // the top-level window
        QWidget* area = nullptr;        // its client area, owned by alto
    };

    void costruisciMenu(const Finestra& f);
    bool daMostrare(const Controllo& c) const;
    void creaVisibili(const Finestra& f);
    QWidget* crea(const Controllo& c);
    void impila(const Finestra& f, const Controllo* contenitore);
    void sincronizza(const Controllo& c);
    void mostraRiga(QLineEdit& e, const Controllo& c);
    void misura(const Controllo& k, QWidget& w);
    void nomina(const Controllo& c, QWidget& w);
    void riscala(double pixelPerTwip);
    void scalaStile();
    void scalaMenu();
    void adattaAllArea(QSize area);
    int px(int twips) const;
    Finestra* finestraDi(QObject* oggetto) const;
    bool tastiera(QKeyEvent* evento);
    bool mouse(Controllo& c, QObject* oggetto, QMouseEvent* evento);
    void incollaDa(int modo);
    void apriMenu();
    void chiudiMenu();
    void chiusuraDalWindowManager(WId finestraNativa);

    Schermo& schermo_;
    double pixelPerTwip_;
    double pixelPerTwipMenu_ = 0;  // the scale the menu bar's font was set at
    bool riempi_;
    std::unique_ptr<QObject> filtroTasti_;  // held keys press once, application-wide
    std::unique_ptr<class ChiusuraX11> chiusuraX11_;
    std::unique_ptr<class CorniceFocus> corniceFocus_;
    QMetaObject::Connection seguiFocus_;
    QMessageBox* scatola_ = nullptr;  // the message box open now
    bool chiusuraRimandata_ = false;
    bool altDaSolo_ = false;  // Alt is down and no other key came since
    // Declared first, destroyed last: the windows below still refer to them while they go.
    std::map<const Controllo*, QWidget*> widget_;
    std::map<const Controllo*, QAction*> azioni_;
    std::map<const QObject*, Controllo*> controlloDi_;
    std::map<const Controllo*, std::unique_ptr<QTimer>> timer_;
    std::map<const Finestra*, FinestraQt> finestre_;
    // Where the piece of a long one-line box's text that its widget holds begins.
    std::map<const Controllo*, int> inizioRiga_;
};

}  // namespace tarsola
