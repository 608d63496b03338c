// The widgets the toolkit lacks that a click, or a screen reader's Press, acts on: the picture and the label the
// program handles clicks on.
#pragma once

#include "controllo.h"

#include <QFrame>
#include <QLabel>

#include <functional>

namespace tarsola {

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

}  // namespace tarsola
