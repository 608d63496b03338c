// The printer the worksheet is written against: centimetres from the top-left corner of
// the printable area, a current position, a font size, texts, lines, the end of the job.
#pragma once

#include <string>
#include <vector>

namespace tarsola {

// How a print job ended, for the program to tell the user.
struct EsitoStampa {
    enum class Tipo { Stampata, SalvataInPdf, Fallita };
    Tipo tipo = Tipo::Stampata;
    std::u16string file;  // the PDF written when there was no printer
};

class Stampante {
public:
    virtual ~Stampante() = default;
    virtual void impostaCentimetri() = 0;
    virtual void impostaX(double cm) = 0;
    virtual void impostaY(double cm) = 0;
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual void impostaDimensione(double punti) = 0;
    // A text whose top-left corner lands at the current position. With a new line the
    // position goes to x = 0, one text line down; without, just after the text.
    virtual void stampa(const std::u16string& testo, bool aCapo) = 0;
    virtual void rigaVuota() = 0;
    virtual void linea(double x1, double y1, double x2, double y2) = 0;
    virtual EsitoStampa fine() = 0;
    // The height of one text line at a font size, as this printer reports it.
    virtual double altezzaRiga(double punti) const = 0;
};

// The position bookkeeping every printer shares: new lines, and x moving on by a text's
// own width, which each printer measures in its own way.
class StampanteBase : public Stampante {
public:
    void impostaCentimetri() override {}
    void impostaX(double cm) override { x_ = cm; }
    void impostaY(double cm) override { y_ = cm; }
    double x() const override { return x_; }
    double y() const override { return y_; }
    void impostaDimensione(double punti) override { punti_ = punti; }
    void stampa(const std::u16string& testo, bool aCapo) override;
    void rigaVuota() override { aCapo(); }

protected:
    double punti() const { return punti_; }
    // Puts the text with its top-left corner at (x, y), and gives its width in cm.
    virtual double scrivi(const std::u16string& testo, double x, double y) = 0;

private:
    void aCapo() {
        x_ = 0;
        y_ += altezzaRiga(punti_);
    }
    double x_ = 0, y_ = 0, punti_ = 10;
};

// The recording printer of the scripted driver and the tests: each closed job is a page
// of operations. A line is s x 1.2 points high; a character is 0.6 x s points wide.
class StampanteRegistrata : public StampanteBase {
public:
    struct Operazione {
        bool linea = false;
        double x = 0, y = 0, x2 = 0, y2 = 0;  // a text's corner, or a line's two ends
        double punti = 0;
        std::u16string testo;
        bool aCapo = false;
    };
    using Pagina = std::vector<Operazione>;

    void stampa(const std::u16string& testo, bool aCapo) override;
    void rigaVuota() override;
    void linea(double x1, double y1, double x2, double y2) override;
    EsitoStampa fine() override;
    double altezzaRiga(double punti) const override;

    const std::vector<Pagina>& pagine() const { return pagine_; }

protected:
    double scrivi(const std::u16string& testo, double x, double y) override;

private:
    Pagina corrente_;
    std::vector<Pagina> pagine_;
};

}  // namespace tarsola
