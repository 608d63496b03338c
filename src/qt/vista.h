// The real window: one widget per model control, kept in step with the model.
// User input reaches the model only as its own operations.
#pragma once

#include "programma.h"

#include <QMainWindow>
#include <QObject>
#include <QTimer>

#include <map>
#include <memory>

class QAction;

namespace tarsola {

class VistaQt : public QObject, public Osservatore, public Dialoghi {
public:
    // The model is built for a screen of the given twips-per-pixel.
    VistaQt(Programma& programma, double pixelPerTwip);
    ~VistaQt() override;

    QMainWindow* principale() const { return principale_.get(); }
    QWidget* finestraErrore() const { return form3_.get(); }
    QWidget* widget(const Controllo& c) const;  // null until the control first comes on screen
    QAction* azione(const Controllo& c) const;
    QTimer& timer() { return timer_; }

    // Osservatore
    void controlloCambiato(const Controllo& c, Proprieta p) override;
    void finestraCambiata(const Finestra& f) override;
    void focusCambiato() override;
    void terminato() override;

    // Dialoghi: a modal message box with an OK button.
    void messaggio(const std::u16string& testo) override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisciMenu(Finestra& f);
    bool daMostrare(const Controllo& c) const;
    void creaVisibili(const Finestra& f);
    QWidget* crea(const Controllo& c);
    void impila(const Finestra& f, const Controllo* contenitore);
    void sincronizza(const Controllo& c);
    int px(int twips) const;
    QWidget* areaDi(const Finestra& f) const;
    Finestra* finestraDi(QObject* oggetto) const;
    bool tastiera(QObject* oggetto, class QKeyEvent* evento);
    bool mouse(Controllo& c, QObject* oggetto, class QMouseEvent* evento);
    void incollaDa(int modo);

    Programma& p_;
    double pixelPerTwip_;
    std::unique_ptr<QMainWindow> principale_;
    QWidget* area1_ = nullptr;  // owned by principale_
    std::unique_ptr<QWidget> form3_;
    QTimer timer_;
    std::map<const Controllo*, QWidget*> widget_;
    std::map<const Controllo*, QAction*> azioni_;
    std::map<const QObject*, Controllo*> controlloDi_;
};

}  // namespace tarsola
