#include "finestra_con_menu.h"

#include <algorithm>

#include <QEvent>

namespace tarsola {

FinestraConMenu::FinestraConMenu() : QWidget(nullptr, Qt::Window), area_(new QWidget(this)) {}

QMenuBar* FinestraConMenu::barraMenu() {
    if (!barra_) {
        barra_ = new QMenuBar(this);
        colloca();
        if (isVisible()) barra_->show();
    }
    return barra_;
}

bool FinestraConMenu::event(QEvent* evento) {
    // A new size, or a menu bar whose height changed with its font or its commands.
    if (evento->type() == QEvent::Resize || evento->type() == QEvent::LayoutRequest) colloca();
    return QWidget::event(evento);
}

void FinestraConMenu::colloca() {
    int alto = 0;
    if (barra_) {
        alto = barra_->heightForWidth(width());
        if (alto <= 0) alto = barra_->sizeHint().height();
        barra_->setGeometry(0, 0, width(), alto);
    }
    area_->setGeometry(0, alto, width(), std::max(0, height() - alto));
}

}  // namespace tarsola
