// The printer the worksheet is written against: centimetres from the top-left corner of
// the printable area, a current position, a font size, texts, lines, the end of the job.
#pragma once

#include "controllo.h"

#include <functional>
#include <string>
#include <vector>

namespace tarsola {

// How a print job ended, for the program to tell the user.
struct EsitoStampa {
    enum class Tipo {
        Stampata,      // the printer took it: nothing to say
        InCorso,       // on its way: its end is told later
        InPausa,       // the printer took it but is paused: it waits in its queue
        InAttesa,      // the print system took it, and it waits for a printer that does not answer
        Trattenuta,    // the print system took it, and holds it in its queue
        SalvataInPdf,  // saved as a PDF instead, for the reason in perche
        NonSalvata,    // not printed, and the PDF could not be written, for the reason in motivo
        Fallita,       // it went nowhere
    };
    // Why a page was not printed: no printer, no answer in time (or the print system gone
    // while it printed), the job refused, the job taken and then aborted or cancelled by the
    // print system, the job left in the queue of a printer that stopped, the job stopped by
    // the print system while its printer goes on (a filter that failed).
    enum class Perche { NessunaStampante, NonRisponde, Rifiutata, Interrotta, Ferma, Bloccata };
    enum class Motivo {
        DiscoPieno,
        TroppoGrande,
        PermessoNegato,
        SoloLettura,
        NessunaCasa,
        ErroreDisco,
        NomeTroppoLungo,   // the file's name is longer than its file system takes
        NonUnFile,         // what is named is neither a file nor a pipe or a device to write into
        CartellaMancante,  // the folder it is to go in is not there
        FileProtetto,      // the file is there, and may not be written
    };
    Tipo tipo = Tipo::Stampata;
    Perche perche = Perche::NessunaStampante;
    Motivo motivo = Motivo::ErroreDisco;
    std::u16string file;  // the PDF written instead
    // The queue the page went to and what the print system says of it, where that is told.
    std::u16string coda;
    std::u16string messaggio;
    bool invece = false;  // NonSalvata: the PDF was to stand in for the printer, for the reason in perche

    static EsitoStampa di(Tipo t) {
        EsitoStampa e;
        e.tipo = t;
        return e;
    }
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
    // A box filled with a colour, from one corner to the other.
    virtual void riquadroPieno(double x1, double y1, double x2, double y2, Colore colore) = 0;
    // Ends the page and starts the next one of the same job, at its top-left corner.
    virtual void nuovaPagina() = 0;
    virtual EsitoStampa fine() = 0;
    // The height of one text line at a font size, as this printer reports it.
    virtual double altezzaRiga(double punti) const = 0;
    // The printable area's width from the current origin (cm); 0 when the printer sets none.
    virtual double larghezzaStampabile() const { return 0; }
    // A text's width at the present size (cm), as this printer would print it.
    virtual double misura(const std::u16string& testo) const = 0;
};

// Where pages go. The page is drawn by disegna on a printer of the destination's own, when
// it chooses: the driver draws it at once; the desktop once it knows the default printer's
// paper, off the window's thread, so disegna must hold everything it needs.
class DestinazioneStampa {
public:
    virtual ~DestinazioneStampa() = default;
    virtual EsitoStampa stampaPagina(std::function<void(Stampante&)> disegna) = 0;
};

// The position bookkeeping every printer shares: new lines, and x moving on by a text's
// own width, which each printer measures in its own way. A text that would cross the
// printable area's right edge goes on at the same x on the next line, broken at a space.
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
    double misura(const std::u16string& testo) const override { return larghezza(testo); }

protected:
    void aCapoPagina() { x_ = y_ = 0; }
    double punti() const { return punti_; }
    // Puts the text with its top-left corner at (x, y), and gives its width in cm.
    virtual double scrivi(const std::u16string& testo, double x, double y) = 0;
    // A text's width at the present size (cm), without putting it anywhere.
    virtual double larghezza(const std::u16string& testo) const = 0;

private:
    void aCapo() {
        x_ = 0;
        y_ += altezzaRiga(punti_);
    }
    // How much of the text, up to a space, fits before the edge; all of it when it fits.
    std::size_t quantoEntra(const std::u16string& testo) const;
    double x_ = 0, y_ = 0, punti_ = 10;
};

// The recording printer of the scripted driver and the tests: each closed job is a page
// of operations. A line is s x 1.2 points high; a character is 0.6 x s points wide. It
// sets no printable width unless given one.
class StampanteRegistrata : public StampanteBase, public DestinazioneStampa {
public:
    struct Operazione {
        bool linea = false;
        double x = 0, y = 0, x2 = 0, y2 = 0;  // a text's corner, or a line's or a box's two ends
        double punti = 0;
        std::u16string testo;
        bool aCapo = false;
        bool riquadro = false;  // a filled box, of the colour
        Colore colore;
    };
    using Pagina = std::vector<Operazione>;

    void stampa(const std::u16string& testo, bool aCapo) override;
    void rigaVuota() override;
    void linea(double x1, double y1, double x2, double y2) override;
    void riquadroPieno(double x1, double y1, double x2, double y2, Colore colore) override;
    void nuovaPagina() override;  // the page is recorded as if its job had ended
    EsitoStampa fine() override;
    double altezzaRiga(double punti) const override;
    double larghezzaStampabile() const override { return larghezza_; }
    void impostaLarghezzaStampabile(double cm) { larghezza_ = cm; }
    EsitoStampa stampaPagina(std::function<void(Stampante&)> disegna) override {
        disegna(*this);
        return fine();
    }

    const std::vector<Pagina>& pagine() const { return pagine_; }

protected:
    double scrivi(const std::u16string& testo, double x, double y) override;
    double larghezza(const std::u16string& testo) const override;

private:
    double larghezza_ = 0;
    Pagina corrente_;
    std::vector<Pagina> pagine_;
};

}  // namespace tarsola
