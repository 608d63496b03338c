// The thick frame that shows where the keyboard is.
#pragma once

#include <QPointer>
#include <QWidget>

namespace tarsola {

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

}  // namespace tarsola
