// Widgets the toolkit lacks, and the conversions between model and widget units.
#pragma once

#include "controllo.h"

#include <QAccessibleInterface>
#include <QFont>

#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QString>
#include <functional>

namespace tarsola {

QString qtesto(const std::u16string& testo);
std::u16string testoModello(const QString& testo);

// "MS Sans Serif" at the given size, on an installed sans-serif face, as large as the
// design drawn at pixelPerTwip makes it (a point is 20 twips), whatever the screen's dots
// per inch.
QFont carattereQt(const Carattere& c, double pixelPerTwip);

// The font of the menu bar at the design's scale: the size a menu of the design's own has.
QFont carattereMenu(double pixelPerTwip);

// A caption's font, made smaller where its line would not fit inside the button's height
// with a little room above and below.
QFont carattereCheEntra(QFont carattere, int altezza);

// The style's own sizes that the design does not set, drawn at the design's scale like the
// rest: the round and square indicators of options and check boxes, and the room beside them.
class StileInScala : public QProxyStyle {
public:
    explicit StileInScala(QStyle* base);
    void impostaScala(double pixelPerTwip) { pixelPerTwip_ = pixelPerTwip; }
    int pixelMetric(PixelMetric metrica, const QStyleOption* opzione = nullptr,
                    const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap quale, const QStyleOption* opzione = nullptr,
                       const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opzione, const QSize& contenuto,
                           const QWidget* widget) const override;

private:
    double pixelPerTwip_ = 1.0 / 15;
};

// A top-level window with a menu bar above its client area, the two placed by hand: a
// main window's machinery for docks and toolbars is not needed here, and loading it
// weighs on every start.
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

// The text of a multi-line box as a text document holds it, each CR LF one line break.
QString testoPerDocumento(const std::u16string& testo);

// The frame that shows where the keyboard is: a thick line around the focused control,
// whatever kind it is and whatever its colours. It lies over the control's neighbours,
// takes no clicks, and follows the control when it moves or goes.
class CorniceFocus : public QWidget {
public:
    CorniceFocus();
    void segui(QWidget* bersaglio);   // null: no control is framed
    void impostaSpessore(int pixel);  // grows with the design's scale

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void colloca();
    QPointer<QWidget> bersaglio_;
    int spessore_ = 4;
};

// A picture: filled boxes in its own coordinate system, over its background.
class FiguraWidget : public QFrame {
public:
    FiguraWidget(const Controllo& controllo, QWidget* genitore);
    std::function<void()> premuta;  // what a click does, for a screen reader's Press

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    const Controllo& controllo_;
};

// A label the program handles clicks on: a screen reader can press it too.
class EtichettaWidget : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> premuta;  // set only where a click does something
};

// What a screen reader sees of the widgets the toolkit lacks: a picture is a graphic with
// a name, whose Press action does what a click does. For QAccessible::installFactory.
QAccessibleInterface* accessibileDi(const QString& classe, QObject* oggetto);

}  // namespace tarsola
