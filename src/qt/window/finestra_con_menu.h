// The program's top-level window: a menu bar above a client area.
#pragma once

#include <QMenuBar>
#include <QWidget>

namespace tarsola {

// A top-level window with a menu bar above its client area, the two placed by hand: a
// main window's machinery for docks and toolbars is not needed here, and it weighs on
// every start (bench/startup --tunings, 1920x1080: the first complete frame 44.5 and
// 47.2 ms against 48.4 and 51.0 ms with a QMainWindow).
class FinestraConMenu : public QWidget {
public:
    FinestraConMenu();
    QWidget* areaCentrale() const { return area_; }
    QMenuBar* barraMenu();                                  // made when first asked for
    QMenuBar* barraMenuSeEsiste() const { return barra_; }  // null until then

protected:
    bool event(QEvent* evento) override;

private:
    void colloca();
    QWidget* area_;
    QMenuBar* barra_ = nullptr;
};

}  // namespace tarsola
