// The random sources: reals uniform in [0, 1), from the system clock, from a seed, or
// queued by hand first.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace tarsola {

class FonteCasuale {
public:
    virtual ~FonteCasuale() = default;
    virtual void risemina() = 0;
    virtual double prossimo() = 0;  // in [0, 1)
};

class CasualeDiSistema : public FonteCasuale {
public:
    CasualeDiSistema() { risemina(); }
    void risemina() override;
    double prossimo() override;

private:
    std::mt19937_64 generatore_;
};

// Reals from a seed: the same seed, the same stream. Reseeding changes nothing, so a class
// set of worksheets is one stream of draws.
class CasualeConSeme : public FonteCasuale {
public:
    explicit CasualeConSeme(std::uint64_t seme) : generatore_(seme) {}
    void risemina() override {}
    double prossimo() override;

private:
    std::mt19937_64 generatore_;
};

// Returns queued values first, then values of its own; reseeding keeps the queue.
class CasualeConCoda : public FonteCasuale {
public:
    void accoda(double r) { coda_.push_back(r); }
    void risemina() override { proprio_.risemina(); }
    double prossimo() override {
        if (coda_.empty()) return proprio_.prossimo();
        const double r = coda_.front();
        coda_.pop_front();
        return r;
    }

private:
    std::deque<double> coda_;
    CasualeDiSistema proprio_;
};

}  // namespace tarsola
