// Times the big-number operations the game runs every frame against GMP on the same
// operands. GMP gets the game's workload: amounts arrive as decimal text and leave as
// decimal text, so every GMP operation parses its operands and prints its result (into
// a reused buffer and reused mpz variables, which favours GMP).
//
//     big_number_bench --operands=FILE [Google Benchmark flags]
//
// FILE holds the operand pairs, one "range a b" a line; it is written first (with a
// fixed seed) when missing, so that the break_infinity.js script can time the same pairs.
#include <benchmark/benchmark.h>
#include <gmp.h>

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

using Number = std::vector<std::string>;
constexpr std::size_t kPairs = 1024;  // a power of two: the loops cycle with a mask

struct Range {
    const char* name;
    std::size_t minDigits, maxDigits;
};
constexpr Range kRanges[] = {{"1-30", 1, 30}, {"60-99", 60, 99}};

struct Pairs {
    std::vector<std::string> a, b;  // decimal text
    std::vector<Number> x, y;       // the same as the game holds them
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
        for (std::size_t i = 0; i < kPairs; ++i) {
            const auto length = [&] { return r.minDigits + gen() % (r.maxDigits - r.minDigits + 1); };
            const std::size_t la = length();
            const std::size_t lb = length();
            out << r.name << ' ' << RandomDigits(gen, la) << ' ' << RandomDigits(gen, lb) << '\n';
        }
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}

void ReadOperands(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        WriteOperands(path);
        in.open(path);
    }
    std::string range, a, b;
    while (in >> range >> a >> b) {
        Pairs& p = gOperands[range];
        p.x.push_back(ClickerCalculation::getNewVector(a));
        p.y.push_back(ClickerCalculation::getNewVector(b));
        p.a.push_back(std::move(a));
        p.b.push_back(std::move(b));
    }
    for (const Range& r : kRanges) {
        if (gOperands[r.name].a.size() != kPairs) throw std::runtime_error(path + ": wrong number of pairs");
    }
}

// ------------------------------------------------------------------------ ours

template <class Op>
void Ours(benchmark::State& state, const Pairs& p, Op op) {
    std::size_t i = 0;
    for (auto _ : state) {
        auto r = op(p.x[i], p.y[i]);
        benchmark::DoNotOptimize(r);
        i = (i + 1) & (kPairs - 1);
    }
}

// ------------------------------------------------------------------------ GMP

class Gmp {
  public:
    Gmp() { mpz_inits(x_, y_, z_, nullptr); }
    ~Gmp() { mpz_clears(x_, y_, z_, nullptr); }
    Gmp(const Gmp&) = delete;
    Gmp& operator=(const Gmp&) = delete;

    mpz_ptr x(const std::string& text) {
        mpz_set_str(x_, text.c_str(), 10);
        return x_;
    }
    mpz_ptr y(const std::string& text) {
        mpz_set_str(y_, text.c_str(), 10);
        return y_;
    }
    mpz_ptr z() { return z_; }
    const char* Write(mpz_srcptr v) { return mpz_get_str(text_, 10, v); }

  private:
    mpz_t x_, y_, z_;
    char text_[512];
};

template <class Op>
void WithGmp(benchmark::State& state, const Pairs& p, Op op) {
    Gmp g;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(op(g, p.a[i], p.b[i]));
        i = (i + 1) & (kPairs - 1);
    }
}

// The money label from a full digit string, as getAbbreviationForValue shows it.
std::string Abbreviate(const char* digits) {
    const std::size_t total = std::strlen(digits);
    if (total <= 3) return digits;
    const std::size_t rest = total % 3;
    std::size_t thousands = total / 3;
    const std::size_t whole = rest == 0 ? 3 : rest;
    if (rest == 0) --thousands;
    std::string text(digits, whole);
    text += '.';
    text.append(digits + whole, 2);
    if (thousands <= 21) return text + ClickerCalculation::getIterationForAbbreviation(static_cast<int>(thousands));
    return text + "e" + std::to_string(total);
}

void Register() {
    using CC = ClickerCalculation;
    for (const Range& r : kRanges) {
        const Pairs& p = gOperands.at(r.name);
        const std::string range = r.name;
        const auto add = [&](const std::string& name, auto ours, auto gmp) {
            benchmark::RegisterBenchmark((name + "/" + range + "/ours").c_str(),
                                         [&p, ours](benchmark::State& s) { Ours(s, p, ours); });
            benchmark::RegisterBenchmark((name + "/" + range + "/gmp").c_str(),
                                         [&p, gmp](benchmark::State& s) { WithGmp(s, p, gmp); });
        };
        using Text = const std::string&;
        add(
            "addition", [](const Number& a, const Number& b) { return CC::addition(a, b); },
            [](Gmp& g, Text a, Text b) {
                mpz_add(g.z(), g.x(a), g.y(b));
                return g.Write(g.z());
            });
        add(
            "subtraction", [](const Number& a, const Number& b) { return CC::subtraction(a, b); },
            [](Gmp& g, Text a, Text b) {
                mpz_sub(g.z(), g.x(a), g.y(b));
                mpz_abs(g.z(), g.z());
                return g.Write(g.z());
            });
        add(
            "multiplication", [](const Number& a, const Number& b) { return CC::multiplication(a, b); },
            [](Gmp& g, Text a, Text b) {
                mpz_mul(g.z(), g.x(a), g.y(b));
                return g.Write(g.z());
            });
        add(
            "comparison", [](const Number& a, const Number& b) { return CC::isSmaller(a, b); },
            [](Gmp& g, Text a, Text b) { return mpz_cmp(g.x(a), g.y(b)) < 0; });
        add(
            "abbreviation", [](const Number& a, const Number&) { return CC::getAbbreviationForValue(a); },
            [](Gmp& g, Text a, Text) { return Abbreviate(g.Write(g.x(a))); });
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
    ReadOperands(operands);
    Register();
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
