#pragma once
// The amount type of cash and every other big number: a value digit string and an
// exponent digit string (value x 10^exponent), as ClickerCalculation reads and writes it.
//
// A list of strings that keeps up to two of them in place: amounts are made and dropped
// at every step of play. A value of up to 15 digits lives inside its string; a longer one
// has a heap buffer, which goes back to amount_buffers when the amount goes, for the next
// one. Longer lists, which only ever read as wrong amounts, spill to the heap.
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/amount_buffers.h"

class BigNumber {
  public:
    using value_type = std::string;
    using size_type = std::size_t;
    using iterator = std::string*;
    using const_iterator = const std::string*;

    BigNumber() noexcept = default;
    BigNumber(std::initializer_list<std::string> parts) { Assign(parts.begin(), parts.end()); }
    // From and to the list form that code outside the arithmetic keeps.
    BigNumber(const std::vector<std::string>& parts) { Assign(parts.begin(), parts.end()); }
    operator std::vector<std::string>() const { return {begin(), end()}; }

    BigNumber(const BigNumber& other) { Assign(other.begin(), other.end()); }
    BigNumber(BigNumber&& other) noexcept
        : local_{std::move(other.local_[0]), std::move(other.local_[1])},
          spill_(std::move(other.spill_)),
          size_(std::exchange(other.size_, 0)) {
        other.spill_.clear();
    }
    BigNumber& operator=(const BigNumber& other) {
        if (this != &other) Assign(other.begin(), other.end());
        return *this;
    }
    BigNumber& operator=(BigNumber&& other) noexcept {
        if (this != &other) {
            local_[0].swap(other.local_[0]);  // both keep a buffer: the next amount may fit it
            local_[1].swap(other.local_[1]);
            spill_.swap(other.spill_);
            size_ = std::exchange(other.size_, 0);
            other.spill_.clear();
        }
        return *this;
    }
    ~BigNumber() {
        amount_buffers::Keep(local_[0]);
        amount_buffers::Keep(local_[1]);
    }

    size_type size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    std::string* data() noexcept { return Spilled() ? spill_.data() : local_; }
    const std::string* data() const noexcept { return Spilled() ? spill_.data() : local_; }
    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + size_; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + size_; }
    std::string& operator[](size_type i) noexcept { return data()[i]; }
    const std::string& operator[](size_type i) const noexcept { return data()[i]; }
    std::string& at(size_type i) { return data()[Checked(i)]; }
    const std::string& at(size_type i) const { return data()[Checked(i)]; }
    std::string& front() noexcept { return data()[0]; }
    const std::string& front() const noexcept { return data()[0]; }
    std::string& back() noexcept { return data()[size_ - 1]; }
    const std::string& back() const noexcept { return data()[size_ - 1]; }

    void clear() noexcept {
        spill_.clear();
        size_ = 0;
    }
    void reserve(size_type) noexcept {}  // two parts always fit
    template <class... Args>
    std::string& emplace_back(Args&&... args) {
        if (size_ < kLocal) {
            local_[size_].assign(std::forward<Args>(args)...);
            return local_[size_++];
        }
        if (!Spilled()) Spill();
        ++size_;
        return spill_.emplace_back(std::forward<Args>(args)...);
    }
    void push_back(const std::string& part) { emplace_back(part); }
    void push_back(std::string&& part) {
        if (size_ < kLocal) {
            local_[size_++] = std::move(part);
            return;
        }
        emplace_back(std::move(part));
    }

    friend bool operator==(const BigNumber& a, const BigNumber& b) {
        if (a.size_ != b.size_) return false;
        for (size_type i = 0; i < a.size_; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    friend bool operator==(const BigNumber& a, const std::vector<std::string>& b) { return a == BigNumber(b); }

  private:
    static constexpr size_type kLocal = 2;
    bool Spilled() const noexcept { return size_ > kLocal; }
    size_type Checked(size_type i) const {
        if (i >= size_) throw std::out_of_range("amount part " + std::to_string(i) + " of " + std::to_string(size_));
        return i;
    }
    void Spill() {
        spill_.clear();
        spill_.push_back(std::move(local_[0]));
        spill_.push_back(std::move(local_[1]));
    }
    template <class It>
    void Assign(It first, It last) {
        const auto n = static_cast<size_type>(last - first);
        spill_.clear();
        size_ = 0;
        if (n <= kLocal) {
            for (; first != last; ++first) {
                std::string& part = local_[size_++];
                const std::string_view from(*first);
                if (from.size() > part.capacity())
                    part = amount_buffers::Text(from.data(), from.size());
                else
                    part.assign(from);  // in the part's own buffer
            }
            return;
        }
        spill_.assign(first, last);
        size_ = n;
    }

    std::string local_[kLocal];
    std::vector<std::string> spill_;
    size_type size_ = 0;
};

// Zero as the arithmetic itself writes it.
inline BigNumber ZeroAmount() { return {"0", "0"}; }
