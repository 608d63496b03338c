// The browser's printer: a page drawn by the program is handed to the page as JSON (texts
// and lines where the printer interface put them), which draws it for the browser's print
// dialog. Texts are measured in the page's own face, by the page.
#pragma once

#include "json.h"
#include "stampante.h"

#include <functional>
#include <string>

namespace tarsola {

// The page of the browser's print, laid out for A4's printable area as every page is.
class StampanteWeb : public StampanteBase, public DestinazioneStampa {
public:
    EsitoStampa stampaPagina(std::function<void(Stampante&)> disegna) override;
    void linea(double x1, double y1, double x2, double y2) override;
    void riquadroPieno(double x1, double y1, double x2, double y2, Colore colore) override;
    void nuovaPagina() override;
    EsitoStampa fine() override;
    double altezzaRiga(double punti) const override;
    double larghezzaStampabile() const override;

    // The page a drawing makes, as fine() would hand it to the print dialog.
    std::string soloPagina(const std::function<void(Stampante&)>& disegna);

protected:
    double scrivi(const std::u16string& testo, double x, double y) override;
    double larghezza(const std::u16string& testo) const override;

private:
    Json::Array ops_;
    bool soloPagina_ = false;
    std::string pagina_;
};

// The papers the page prints on, and the margins, in millimetres; pages are laid out for
// the first one's printable area.
Json carteDellaPagina();

}  // namespace tarsola
