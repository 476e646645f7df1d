// Times the big-number operations the game runs every frame against GMP on the same
// operands. GMP gets the game's workload: amounts arrive as decimal text and leave as
// decimal text, so every GMP operation parses its operands and prints its result (into
// a reused buffer and reused mpz variables, which favours GMP), and it follows the same
// rules for exponents. Before timing, every pair is worked both ways and the answers
// must agree, so that both sides do the same work.
//
//     big_number_bench --operands=FILE [Google Benchmark flags]
//
// FILE holds the operand pairs, one "range a b" a line, each amount in the text form
// ("value" or "value" "e" "exponent"); it is written first (with a fixed seed) when it is
// missing or lacks a range, so that the break_infinity.js side times the same pairs.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/clicker_calculation.h"

namespace {

using Number = BigNumber;
using CC = ClickerCalculation;
constexpr std::size_t kPairs = 1024;  // a power of two: the loops cycle with a mask

struct Range {
    const char* name;
    std::size_t minDigits, maxDigits;  // of the value
    std::size_t minExp, maxExp;        // exponent 0 when both are 0
};
// Plain amounts as cash grows, catalogue amounts with exponents below the cut-off, and
// long values with exponents, whose products are cut to the longer value.
constexpr Range kRanges[] = {
    {"1-30", 1, 30, 0, 0},
    {"60-99", 60, 99, 0, 0},
    {"1-30e1-60", 1, 30, 1, 60},
    {"100-300e1-300", 100, 300, 1, 300},
};

struct Amount {
    std::string value, exp;  // decimal text, as stored
};
struct Pairs {
    std::vector<Amount> a, b;  // for GMP
    std::vector<Number> x, y;  // the same as the game holds them
};
std::map<std::string, Pairs> gOperands;

std::string RandomDigits(std::mt19937_64& gen, std::size_t length) {
    std::string s(length, '0');
    for (auto& c : s) c = static_cast<char>('0' + gen() % 10);
    if (s[0] == '0') s[0] = static_cast<char>('1' + gen() % 9);
    return s;
}

void WriteOperands(const std::string& path) {
    std::mt19937_64 gen(20261223);
    std::ofstream out(path);
    for (const Range& r : kRanges) {
        const auto amount = [&] {
            std::string text = RandomDigits(gen, r.minDigits + gen() % (r.maxDigits - r.minDigits + 1));
            if (r.maxExp != 0) text.append("e").append(std::to_string(r.minExp + gen() % (r.maxExp - r.minExp + 1)));
            return text;
        };
        for (std::size_t i = 0; i < kPairs; ++i) {
            const std::string a = amount();
            out << r.name << ' ' << a << ' ' << amount() << '\n';
        }
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}

Amount Split(const std::string& text) {
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return {text, "0"};
    return {text.substr(0, e), text.substr(e + 1)};
}

bool ReadOperands(const std::string& path) {
    gOperands.clear();
    std::ifstream in(path);
    std::string range, a, b;
    while (in >> range >> a >> b) {
        Pairs& p = gOperands[range];
        p.a.push_back(Split(a));
        p.b.push_back(Split(b));
        p.x.push_back(CC::getNewVector(p.a.back().value, p.a.back().exp));
        p.y.push_back(CC::getNewVector(p.b.back().value, p.b.back().exp));
    }
    return std::all_of(std::begin(kRanges), std::end(kRanges), [](const Range& r) {
        const auto found = gOperands.find(r.name);
        return found != gOperands.end() && found->second.a.size() == kPairs;
    });
}

// ------------------------------------------------------------------------ GMP

long Exponent(const std::string& text) { return text == "0" ? 0 : std::strtol(text.c_str(), nullptr, 10); }

// An answer as text: the value digits and the exponent, like the game's pair.
struct Text {
    const char* digits;
    std::size_t length;
    long exp;
    std::string Full() const { return std::string(digits, length) + std::string(static_cast<std::size_t>(exp), '0'); }
};

class Gmp {
  public:
    Gmp() { mpz_inits(x_, y_, z_, t_, nullptr); }
    ~Gmp() { mpz_clears(x_, y_, z_, t_, nullptr); }
    Gmp(const Gmp&) = delete;
    Gmp& operator=(const Gmp&) = delete;

    // value × 10^shift
    mpz_ptr x(const std::string& value, long shift = 0) { return Load(x_, value, shift); }
    mpz_ptr y(const std::string& value, long shift = 0) { return Load(y_, value, shift); }
    mpz_ptr z() { return z_; }

    Text Write(mpz_srcptr v, long exp = 0) {
        mpz_get_str(text_, 10, v);
        return {text_, std::strlen(text_), exp};
    }
    // The first `keep` digits, the rest counted in the exponent.
    Text WriteCut(mpz_srcptr v, std::size_t keep, long exp) {
        Text t = Write(v, exp);
        if (t.length > keep) {
            t.exp += static_cast<long>(t.length - keep);
            t.length = keep;
        }
        return t;
    }
    // The whole digit string of a sum or difference of amounts lined up below the
    // smaller exponent: value × 10^exponent written out, as the game does below the
    // cut-off; beyond it, cut to the longer value.
    Text WriteAligned(mpz_srcptr v, long low, bool beyond, std::size_t keep) {
        if (mpz_sgn(v) == 0) return Write(v);
        if (beyond) return WriteCut(v, keep, low);
        Text t = Write(v);
        std::memset(text_ + t.length, '0', static_cast<std::size_t>(low));
        t.length += static_cast<std::size_t>(low);
        return t;
    }

  private:
    mpz_ptr Load(mpz_ptr v, const std::string& value, long shift) {
        mpz_set_str(v, value.c_str(), 10);
        if (shift != 0) {
            mpz_ui_pow_ui(t_, 10, static_cast<unsigned long>(shift));
            mpz_mul(v, v, t_);
        }
        return v;
    }

    mpz_t x_, y_, z_, t_;
    char text_[4096];
};

// Lines the two amounts up below the smaller exponent and combines them.
Text AlignedSumOrDifference(Gmp& g, const Amount& a, const Amount& b, bool subtract) {
    const long ea = Exponent(a.exp);
    const long eb = Exponent(b.exp);
    const long low = std::min(ea, eb);
    const long cut = ClickerCalculation::CutOffPoint;
    const bool beyond = static_cast<long>(a.value.size()) + ea >= cut || static_cast<long>(b.value.size()) + eb >= cut;
    if (subtract) {
        mpz_sub(g.z(), g.x(a.value, ea - low), g.y(b.value, eb - low));
        mpz_abs(g.z(), g.z());
    } else {
        mpz_add(g.z(), g.x(a.value, ea - low), g.y(b.value, eb - low));
    }
    return g.WriteAligned(g.z(), low, beyond, std::max(a.value.size(), b.value.size()));
}

Text Product(Gmp& g, const Amount& a, const Amount& b) {
    mpz_mul(g.z(), g.x(a.value), g.y(b.value));
    const long ea = Exponent(a.exp);
    const long eb = Exponent(b.exp);
    if (ea == 0 && eb == 0) return g.Write(g.z());
    return g.WriteCut(g.z(), std::max(a.value.size(), b.value.size()), ea + eb);
}

bool Smaller(Gmp& g, const Amount& a, const Amount& b) {
    const long ea = Exponent(a.exp);
    const long eb = Exponent(b.exp);
    const long low = std::min(ea, eb);
    return mpz_cmp(g.x(a.value, ea - low), g.y(b.value, eb - low)) < 0;
}

// The money label from the printed value and the exponent, as getAbbreviationForValue
// shows it.
std::string Abbreviate(Gmp& g, const Amount& a) {
    const Text t = g.Write(g.x(a.value), Exponent(a.exp));
    const std::size_t total = t.length + static_cast<std::size_t>(t.exp);
    if (total <= 3) return t.Full();
    char lead[5] = {'0', '0', '0', '0', '0'};
    std::memcpy(lead, t.digits, std::min<std::size_t>(5, t.length));
    const std::size_t rest = total % 3;
    std::size_t thousands = total / 3;
    const std::size_t whole = rest == 0 ? 3 : rest;
    if (rest == 0) --thousands;
    std::string text(lead, whole);
    text += '.';
    text.append(lead + whole, 2);
    if (thousands <= 21) return text + CC::getIterationForAbbreviation(static_cast<int>(thousands));
    return text + "e" + std::to_string(total);
}

// ------------------------------------------------------------------------ the rows

// visit(name, ours, gmp) for each timed operation: the game's call on its lists of
// strings, and GMP's on the text.
template <class Visit>
void ForEachOperation(Visit visit) {
    visit(
        "addition", [](const Number& a, const Number& b) { return CC::addition(a, b); },
        [](Gmp& g, const Amount& a, const Amount& b) { return AlignedSumOrDifference(g, a, b, false); });
    visit(
        "subtraction", [](const Number& a, const Number& b) { return CC::subtraction(a, b); },
        [](Gmp& g, const Amount& a, const Amount& b) { return AlignedSumOrDifference(g, a, b, true); });
    visit(
        "multiplication", [](const Number& a, const Number& b) { return CC::multiplication(a, b); },
        [](Gmp& g, const Amount& a, const Amount& b) { return Product(g, a, b); });
    visit(
        "comparison", [](const Number& a, const Number& b) { return CC::isSmaller(a, b); },
        [](Gmp& g, const Amount& a, const Amount& b) { return Smaller(g, a, b); });
    visit(
        "abbreviation", [](const Number& a, const Number&) { return CC::getAbbreviationForValue(a); },
        [](Gmp& g, const Amount& a, const Amount&) { return Abbreviate(g, a); });
}

// Answers as comparable text: amounts as their whole digit string.
std::string Comparable(const Number& n) { return CC::getStringValueForData(n); }
std::string Comparable(const Text& t) { return t.Full(); }
std::string Comparable(bool b) { return b ? "smaller" : "not smaller"; }
std::string Comparable(std::string s) { return s; }

void CheckAgreement() {
    Gmp g;
    ForEachOperation([&g](const char* name, auto ours, auto gmp) {
        for (const Range& r : kRanges) {
            const Pairs& p = gOperands.at(r.name);
            for (std::size_t i = 0; i < kPairs; ++i) {
                const std::string mine = Comparable(ours(p.x[i], p.y[i]));
                const std::string theirs = Comparable(gmp(g, p.a[i], p.b[i]));
                if (mine != theirs) {
                    throw std::runtime_error(std::string(name) + "/" + r.name + " pair " + std::to_string(i) +
                                             ": ours " + mine + ", GMP " + theirs);
                }
            }
        }
    });
}

template <class Op>
void Ours(benchmark::State& state, const Pairs& p, Op op) {
    std::size_t i = 0;
    for (auto _ : state) {
        auto r = op(p.x[i], p.y[i]);
        benchmark::DoNotOptimize(r);
        i = (i + 1) & (kPairs - 1);
    }
}

template <class Op>
void WithGmp(benchmark::State& state, const Pairs& p, Op op) {
    Gmp g;
    std::size_t i = 0;
    for (auto _ : state) {
        auto r = op(g, p.a[i], p.b[i]);
        benchmark::DoNotOptimize(r);
        i = (i + 1) & (kPairs - 1);
    }
}

void Register() {
    for (const Range& r : kRanges) {
        const Pairs& p = gOperands.at(r.name);
        const std::string range = r.name;
        ForEachOperation([&](const std::string& name, auto ours, auto gmp) {
            benchmark::RegisterBenchmark((name + "/" + range + "/ours").c_str(),
                                         [&p, ours](benchmark::State& s) { Ours(s, p, ours); });
            benchmark::RegisterBenchmark((name + "/" + range + "/gmp").c_str(),
                                         [&p, gmp](benchmark::State& s) { WithGmp(s, p, gmp); });
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string operands;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--operands=", 0) == 0) {
            operands = arg.substr(11);
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (operands.empty()) {
        std::cerr << "usage: big_number_bench --operands=FILE [benchmark flags]\n";
        return 2;
    }
    try {
        if (!ReadOperands(operands)) {
            WriteOperands(operands);
            if (!ReadOperands(operands)) throw std::runtime_error(operands + ": wrong operand pairs");
        }
        CheckAgreement();
    } catch (const std::exception& e) {
        std::cerr << "big_number_bench: " << e.what() << '\n';
        return 1;
    }
    Register();
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
