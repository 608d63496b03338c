/*
 * Holds the toolkit side of the view: text and font conversions, a style and a menu window that
 * follow the scale, the focus frame, the drawing surface and what a screen reader is told of them.
 * Sizes arrive in twips, 1440 to the inch, and become pixels through the pixels-per-twip factor
 * the view hands over. The menu window and the focus frame use no layout: each places its parts
 * again in its own colloca when an event reports a change. Screen reader actions end in the same
 * callbacks or signals the view connects for clicks, so the model sees one kind of click.
 */
#include "widget.h"

#include <algorithm>
#include <cmath>

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>

namespace tarsola {

QString qtesto(const std::u16string& testo) { return QString::fromStdU16String(testo); }

// Line ends pass through unchanged here; testoPerDocumento is the one that alters them.
std::u16string testoModello(const QString& testo) { return testo.toStdU16String(); }

// The size goes from points to twips (20 a point), to pixels, then back to points at the screen's
// own resolution, so text grows with the design and not with the monitor's dpi. With 8.25 points,
// 1/15 pixel a twip and 96 dpi: 165 twips, 11 pixels, 8.25 points again. With no screen, or a
// resolution that is not positive, 96 is used.
QFont carattereQt(const Carattere& c, double pixelPerTwip) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    f.setStyleHint(QFont::SansSerif);
    const QScreen* monitor = QGuiApplication::primaryScreen();
    const double dpi = monitor && monitor->logicalDotsPerInchY() > 0 ? monitor->logicalDotsPerInchY() : 96;
    f.setPointSizeF(c.punti * 20 * pixelPerTwip * 72 / dpi);
    f.setBold(c.grassetto);
    f.setUnderline(c.sottolineato);
    return f;
}

QFont carattereMenu(double pixelPerTwip) { return carattereQt(Carattere{8.25, false, false}, pixelPerTwip); }

// Shrinks the font in steps of 5% until its line height fits between the two margins. A button 40
// pixels high keeps 5 above and 5 below, so the letters get 30. It stops before going under 4
// points, so in a very low button the result can still be too tall. The font is a copy: misura
// starts from the design's size each time, and shrinking does not add up over rescales.
QFont carattereCheEntra(QFont carattere, int altezza) {
    const int spazio = std::max(2, altezza / 8);  // room above and below the letters
    for (int passi = 0; passi < 40 && QFontMetrics(carattere).height() > altezza - 2 * spazio; ++passi) {
        const qreal punti = carattere.pointSizeF() * 0.95;
        if (punti < 4) break;
        carattere.setPointSizeF(punti);
    }
    return carattere;
}

StileInScala::StileInScala(QStyle* base) : QProxyStyle(base) {}

int StileInScala::pixelMetric(PixelMetric metrica, const QStyleOption* opzione, const QWidget* widget) const {
    // At the design's own size (15 twips a pixel) these are the style's usual 13 and 6 pixels.
    const auto inScala = [this](int twips) {
        return std::max(1, static_cast<int>(std::lround(twips * pixelPerTwip_)));
    };
    // The usual sizes are also the minimum: at 2/15 pixel a twip the indicator is 26 pixels, but
    // at 1/30 it stays 13 and can still be seen and hit.
    switch (metrica) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight: return std::max(13, inScala(195));
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing: return std::max(6, inScala(90));
        default: return QProxyStyle::pixelMetric(metrica, opzione, widget);
    }
}

// The margin is what the style added to the bare content, and that part alone is scaled. Content
// of 60x20 that the style makes 76x28 has a margin of 16x8; at 2/15 pixel a twip it doubles,
// giving 92x36. Below the design's own size the factor stays 1.
QSize StileInScala::sizeFromContents(ContentsType tipo, const QStyleOption* opzione, const QSize& contenuto,
                                     const QWidget* widget) const {
    const QSize risultato = QProxyStyle::sizeFromContents(tipo, opzione, contenuto, widget);
    if (tipo != CT_MenuBarItem) return risultato;
    // A menu bar's command keeps room around its text in proportion to the text: the
    // style's few pixels would leave the commands run together on a large screen.
    const double scala = std::max(1.0, pixelPerTwip_ * 15);
    const QSize margine = risultato - contenuto;
    return contenuto + QSize(static_cast<int>(std::lround(margine.width() * scala)),
                             static_cast<int>(std::lround(margine.height() * scala)));
}

QIcon StileInScala::standardIcon(StandardPixmap quale, const QStyleOption* opzione, const QWidget* widget) const {
    // The menu bar's button for the commands that do not fit: two chevrons drawn at the
    // design's scale. The style's own image is small at any scale, and reading it wakes
    // every image plugin Qt has.
    if (quale != SP_ToolBarHorizontalExtensionButton && quale != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(quale, opzione, widget);
    // 240 twips are 16 pixels at the design's own size, which is also the minimum.
    const int lato = std::max(16, static_cast<int>(std::lround(240 * pixelPerTwip_)));
    QPixmap immagine(lato, lato);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(widget ? widget->palette().color(QPalette::ButtonText) : QColor(Qt::black));
    const bool indietro = (opzione ? opzione->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
    // Each chevron is a filled outline, a tenth of the side thick.
    for (const double inizio : {0.2, 0.5}) {
        // The outline is given in a unit square, pointing right; the loop below turns it and then
        // stretches it to the icon's side.
        QPolygonF punta{{inizio, 0.2},       {inizio + 0.1, 0.2}, {inizio + 0.35, 0.5},
                        {inizio + 0.1, 0.8}, {inizio, 0.8},       {inizio + 0.25, 0.5}};
        for (QPointF& p : punta) {
            // Swapping x and y makes the chevron point down. Mirroring for right-to-left text
            // concerns the horizontal button alone.
            if (quale == SP_ToolBarVerticalExtensionButton) p = {p.y(), p.x()};
            else if (indietro) p.setX(1 - p.x());
            p *= lato;
        }
        pittore.drawPolygon(punta);
    }
    return QIcon(immagine);
}

FinestraConMenu::FinestraConMenu() : QWidget(nullptr, Qt::Window), area_(new QWidget(this)) {}

// The bar is made at the first request, so a window without commands gives its whole height to the
// area. Code that must not create one asks barraMenuSeEsiste instead.
QMenuBar* FinestraConMenu::barraMenu() {
    if (!barra_) {
        barra_ = new QMenuBar(this);
        colloca();
        // A child added to a window already on screen stays hidden until it is shown; it is placed
        // first so that it appears where it belongs.
        if (isVisible()) barra_->show();
    }
    return barra_;
}

bool FinestraConMenu::event(QEvent* evento) {
    // A new size, or a menu bar whose height changed with its font or its commands.
    if (evento->type() == QEvent::Resize || evento->type() == QEvent::LayoutRequest) colloca();
    return QWidget::event(evento);
}

// The bar takes the full width at the top and the area gets what is left, never less than zero in
// a window lower than its bar. A narrow window can wrap the commands onto more rows, hence the
// height is asked for the present width.
void FinestraConMenu::colloca() {
    int alto = 0;
    if (barra_) {
        alto = barra_->heightForWidth(width());
        if (alto <= 0) alto = barra_->sizeHint().height();
        barra_->setGeometry(0, 0, width(), alto);
    }
    area_->setGeometry(0, alto, width(), std::max(0, height() - alto));
}

QString testoPerDocumento(const std::u16string& testo) {
    QString s = qtesto(testo);
    // The pairs must go first: with lone returns replaced before them, each pair would become two
    // line breaks. A pair shrinks to one character, so positions in the document differ from the
    // model's and have to be converted.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar(u'\r'), QChar(u'\n'));
    return s;
}

CorniceFocus::CorniceFocus() {
    // The frame lies over the control it surrounds: clicks must pass through it, and with no
    // background painted the control stays visible inside.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

// The filter moves from the old target to the new one, so the frame reacts to one widget at a
// time. A null target hides the frame.
void CorniceFocus::segui(QWidget* bersaglio) {
    if (bersaglio_ == bersaglio) return colloca();
    if (bersaglio_) bersaglio_->removeEventFilter(this);
    bersaglio_ = bersaglio;
    if (bersaglio_) bersaglio_->installEventFilter(this);
    colloca();
}

void CorniceFocus::impostaSpessore(int pixel) {
    spessore_ = pixel;
    colloca();
}

void CorniceFocus::colloca() {
    if (!bersaglio_ || !bersaglio_->isVisible() || !bersaglio_->parentWidget()) {
        hide();
        return;
    }
    // Geometry is relative to the parent, so the frame has to be a sibling of its target. Changing
    // parent hides a widget; the show below brings it back.
    if (parentWidget() != bersaglio_->parentWidget()) setParent(bersaglio_->parentWidget());
    // With a thickness of 3, a target at (100, 50) of 80x30 gives a frame at (97, 47) of 86x36.
    setGeometry(bersaglio_->geometry().adjusted(-spessore_, -spessore_, spessore_, spessore_));
    raise();
    show();
}

bool CorniceFocus::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == bersaglio_) {
        switch (evento->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ParentChange: colloca(); break;
            default: break;
        }
    }
    // The filter just watches: the target still receives the event.
    return false;
}

void CorniceFocus::paintEvent(QPaintEvent*) {
    // A dark line with a light one inside it shows on any background.
    QPainter pittore(this);
    // With a thickness of 3 the dark line covers the outer 2 pixels and the light one the third,
    // so neither touches the target. Pens are centred on their path, hence the halves.
    const double scuro = std::max(2, spessore_ - 1);
    const QRectF fuori = QRectF(rect()).adjusted(scuro / 2, scuro / 2, -scuro / 2, -scuro / 2);
    pittore.setPen(QPen(QColor(0, 40, 160), scuro));
    pittore.drawRect(fuori);
    pittore.setPen(QPen(QColor(255, 255, 255), 1));
    pittore.drawRect(fuori.adjusted(scuro / 2 + 0.5, scuro / 2 + 0.5, -scuro / 2 - 0.5, -scuro / 2 - 0.5));
}

FiguraWidget::FiguraWidget(const Controllo& controllo, QWidget* genitore) : QFrame(genitore), controllo_(controllo) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void FiguraWidget::paintEvent(QPaintEvent* evento) {
    QFrame::paintEvent(evento);
    const Scala& s = controllo_.scala();
    // A scale without width or height would divide by zero below; the figure then shows its empty
    // frame.
    if (s.larghezza == 0 || s.altezza == 0) return;
    const QRectF area = contentsRect();
    auto x = [&](double u) { return area.left() + (u - s.sinistra) * area.width() / s.larghezza; };
    // A negative height turns the axis upward: with alto 100 and altezza -100, 100 falls on the
    // top edge and 0 on the bottom. Corners can thus come out reversed, which normalized() puts
    // right before filling.
    auto y = [&](double u) { return area.top() + (u - s.alto) * area.height() / s.altezza; };
    QPainter pittore(this);
    // Bars that reach past the scale are cut at the inside of the border.
    pittore.setClipRect(contentsRect());
    for (const Riquadro& r : controllo_.disegno()) {
        const QColor colore(r.colore.r, r.colore.g, r.colore.b);
        const QRectF riquadro = QRectF(QPointF(x(r.x1), y(r.y1)), QPointF(x(r.x2), y(r.y2))).normalized();
        pittore.fillRect(riquadro, colore);  // filled: solid bars are easier to count
    }
}

namespace {

class FiguraAccessibile : public QAccessibleWidget {
public:
    explicit FiguraAccessibile(FiguraWidget* figura) : QAccessibleWidget(figura, QAccessible::Graphic) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& azione) override {
        auto* figura = static_cast<FiguraWidget*>(widget());
        if (azione == pressAction() && figura->premuta && figura->isEnabled()) figura->premuta();
    }
};

class EtichettaAccessibile : public QAccessibleWidget {
public:
    explicit EtichettaAccessibile(EtichettaWidget* etichetta) : QAccessibleWidget(etichetta, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        const QString testo = QAccessibleWidget::text(t);
        // Without a name of its own the label is read by its caption.
        return t == QAccessible::Name && testo.isEmpty() ? static_cast<QLabel*>(widget())->text() : testo;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& azione) override {
        auto* etichetta = static_cast<EtichettaWidget*>(widget());
        // The callback is called unchecked because accessibileDi makes this object just for labels
        // that have one.
        if (azione == pressAction() && etichetta->isEnabled()) etichetta->premuta();
    }
};

// An option button is a radio button to a screen reader (the toolkit calls a button that
// is not exclusive by itself a check box), and its actions do what a click does.
class OpzioneAccessibile : public QAccessibleWidget {
public:
    explicit OpzioneAccessibile(QRadioButton* opzione) : QAccessibleWidget(opzione, QAccessible::RadioButton) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The base class knows nothing of buttons, so both flags are filled in here.
        s.checkable = true;
        s.checked = static_cast<QRadioButton*>(widget())->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& azione) override {
        auto* opzione = static_cast<QRadioButton*>(widget());
        // click() flips the button and emits toggled, which the view passes to the model before
        // showing the model's selection again.
        if ((azione == pressAction() || azione == toggleAction()) && opzione->isEnabled()) opzione->click();
    }
};

}  // namespace

// Null leaves the object to the toolkit's own interfaces, as for a label without a press action.
// Qt keeps the interface it gets and asks no more, so a label's premuta has to be set before the
// first query.
QAccessibleInterface* accessibileDi(const QString&, QObject* oggetto) {
    if (auto* figura = dynamic_cast<FiguraWidget*>(oggetto)) return new FiguraAccessibile(figura);
    // A window with a title bar and a menu bar is a frame to a screen reader, as a main
    // window is.
    if (auto* finestra = dynamic_cast<FinestraConMenu*>(oggetto))
        return new QAccessibleWidget(finestra, QAccessible::Window);
    if (auto* opzione = qobject_cast<QRadioButton*>(oggetto)) return new OpzioneAccessibile(opzione);
    if (auto* etichetta = dynamic_cast<EtichettaWidget*>(oggetto); etichetta && etichetta->premuta)
        return new EtichettaAccessibile(etichetta);
    return nullptr;
}

}  // namespace tarsola
