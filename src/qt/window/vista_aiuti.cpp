/*
 * Turns a control's model colours and font into Qt palettes and fonts. Both font fitters hand a
 * measuring function to a search defined elsewhere: it tries point sizes on a local QFont, and the
 * size it returns is set on that font afterwards. A button's font is returned to the caller, while
 * a text box's is applied to the widget directly.
 */
#include "vista_aiuti.h"

#include "adattamento.h"
#include "conversioni_qt.h"
#include "didascalia.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace tarsola {

QColor qcolore(Colore c) { return QColor(c.r, c.g, c.b); }

// A caption is shown as it stands: an ampersand is no mnemonic.
QString senzaMnemonico(const std::u16string& testo) { return qtesto(testo).replace(u'&', QStringLiteral("&&")); }

void coloraTesto(QWidget* w, const Controllo& c) {
    QPalette tavolozza = w->palette();
    // A text box the layout gives no colour is an editable box's colour, enabled or not.
    const QColor base = tavolozza.color(QPalette::Active, QPalette::Base);
    // Active comes first, and its Text colour is what the other two groups read when the layout
    // gives none.
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (!c.sfondo && c.tipo == Tipo::Casella) tavolozza.setColor(gruppo, QPalette::Base, base);
        if (c.sfondo) {
            // Three roles, because text boxes fill with Base, buttons with Button and labels with
            // Window.
            tavolozza.setColor(gruppo, QPalette::Base, qcolore(*c.sfondo));
            tavolozza.setColor(gruppo, QPalette::Button, qcolore(*c.sfondo));
            tavolozza.setColor(gruppo, QPalette::Window, qcolore(*c.sfondo));
        }
        // A disabled box keeps its own text colour, so the statement stays readable.
        const QColor testo = c.primoPiano ? qcolore(*c.primoPiano) : tavolozza.color(QPalette::Active, QPalette::Text);
        tavolozza.setColor(gruppo, QPalette::Text, testo);
        if (c.primoPiano) {
            tavolozza.setColor(gruppo, QPalette::WindowText, testo);
            tavolozza.setColor(gruppo, QPalette::ButtonText, testo);
        }
    }
    w->setPalette(tavolozza);
}

QString captionPulsante(const Controllo& c) { return senzaMnemonico(didascalia(c).testo); }

QFont carattereDidascalia(const Controllo& c, double pixelPerTwip, int larghezza, int altezza) {
    QFont f = carattereQt(c.carattere, pixelPerTwip);
    const Didascalia d = didascalia(c);
    const QString testo = qtesto(d.testo);
    // Measured with single ampersands, as drawn; captionPulsante doubles them only for Qt.
    const double punti = dimensioneDidascalia(f.pointSizeF(), 4, larghezza, altezza, d.inColonna, [&](double p) {
        f.setPointSizeF(p);
        const QFontMetricsF m(f);
        const QRectF r = m.boundingRect(QRectF(0, 0, larghezza, altezza), Qt::AlignCenter, testo);
        return MisuraTesto{r.width(), r.height(), m.height()};
    });
    // The measuring function leaves the last size tried in f, not necessarily the chosen one.
    f.setPointSizeF(punti);
    return f;
}

void adattaCarattere(QPlainTextEdit& t, const Controllo& c, double pixelPerTwip) {
    QFont f = carattereQt(c.carattere, pixelPerTwip);
    // Taken off both width and height: a document margin of 4 gives 10 pixels.
    const int margine = 2 * static_cast<int>(t.document()->documentMargin()) + 2;
    const QRect area = t.contentsRect();
    const QString testo = t.toPlainText();
    const double passo = f.pointSizeF() / c.carattere.punti;  // a model point at this scale
    // The search runs in model points: with a model size of 12 drawn at 18, passo is 1.5 and a
    // trial of 10 is measured at 15.
    const double punti =
        puntiAdattati(c.carattere.punti, static_cast<std::size_t>(t.document()->characterCount()), [&](double p) {
            f.setPointSizeF(p * passo);
            const QRect necessario =
                QFontMetrics(f).boundingRect(QRect(0, 0, area.width() - margine, 1 << 20), Qt::TextWordWrap, testo);
            return necessario.height() <= area.height() - margine;
        });
    f.setPointSizeF(punti * passo);
    // An unchanged font is not set again, which spares a new layout of the text.
    if (t.font() != f) t.setFont(f);
}

}  // namespace tarsola
