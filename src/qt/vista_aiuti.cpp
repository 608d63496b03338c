#include "vista_aiuti.h"

#include "conversioni_qt.h"
#include "misura.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace tarsola {

QColor qcolore(Colore c) { return QColor(c.r, c.g, c.b); }

// A caption is shown as it stands: an ampersand is no mnemonic.
QString senzaMnemonico(const std::u16string& testo) { return qtesto(testo).replace(u'&', QStringLiteral("&&")); }

void coloraTesto(QWidget* w, const Controllo& c) {
    QPalette tavolozza = w->palette();
    // A text box the layout gives no colour is an editable box's colour, enabled or not.
    const QColor base = tavolozza.color(QPalette::Active, QPalette::Base);
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (!c.sfondo && c.tipo == Tipo::Casella) tavolozza.setColor(gruppo, QPalette::Base, base);
        if (c.sfondo) {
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

// A tall narrow button (ZERO, HOME) shows its one-word caption one letter a line.
QString captionPulsante(const QPushButton& b, const std::u16string& testo) {
    const QString caption = senzaMnemonico(testo);
    if (b.width() >= b.height() || caption.contains(u' ') || caption.size() < 2) return caption;
    QStringList lettere;
    for (const QChar ch : caption) lettere << QString(ch);
    return lettere.join(u'\n');
}

// A statement longer than its box is shown in a smaller size, so the child reads it whole.
void adattaCarattere(QPlainTextEdit& t, const Controllo& c, double pixelPerTwip) {
    QFont f = carattereQt(c.carattere, pixelPerTwip);
    // A text of thousands of characters cannot fit at any size: it keeps the layout's
    // size and wraps, and measuring it again and again would only freeze the window.
    if (t.document()->characterCount() > piuLungoDaAdattare) {
        if (t.font() != f) t.setFont(f);
        return;
    }
    const int margine = 2 * static_cast<int>(t.document()->documentMargin()) + 2;
    const QRect area = t.contentsRect();
    const QString testo = t.toPlainText();
    const double inizio = f.pointSizeF();
    const double passo = inizio / c.carattere.punti;  // a model point at this scale
    for (double punti = inizio; punti >= puntiMinimiAdattati * passo; punti -= passo / 2) {
        f.setPointSizeF(punti);
        const QRect necessario =
            QFontMetrics(f).boundingRect(QRect(0, 0, area.width() - margine, 1 << 20), Qt::TextWordWrap, testo);
        if (necessario.height() <= area.height() - margine) break;
    }
    if (t.font() != f) t.setFont(f);
}

}  // namespace tarsola
