#pragma once
// An iterator over a list read by its index (operator[]), for the lists that make their rows on demand from the
// bytes of a file: random access as a vector's, and the iterator of a list convertible to that of the same list
// held const.
#include <cstddef>
#include <iterator>  // (and the ordering of <=>)
#include <type_traits>

template <class Lista, class Wiersz>
class IteratorIndeksu {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::remove_const_t<Wiersz>;
    using difference_type = std::ptrdiff_t;
    using pointer = Wiersz*;
    using reference = Wiersz&;
    IteratorIndeksu() = default;
    IteratorIndeksu(Lista* l, std::size_t i) : l_(l), i_(i) {}
    operator IteratorIndeksu<const Lista, const Wiersz>() const  // NOLINT: as a vector's do
        requires(!std::is_const_v<Lista>)
    {
        return {l_, i_};
    }
    reference operator*() const { return (*l_)[i_]; }
    pointer operator->() const { return &(*l_)[i_]; }
    reference operator[](difference_type d) const { return (*l_)[i_ + static_cast<std::size_t>(d)]; }
    IteratorIndeksu& operator++() { ++i_; return *this; }
    IteratorIndeksu operator++(int) { IteratorIndeksu t = *this; ++i_; return t; }
    IteratorIndeksu& operator--() { --i_; return *this; }
    IteratorIndeksu operator--(int) { IteratorIndeksu t = *this; --i_; return t; }
    IteratorIndeksu& operator+=(difference_type d) { i_ += static_cast<std::size_t>(d); return *this; }
    IteratorIndeksu& operator-=(difference_type d) { i_ -= static_cast<std::size_t>(d); return *this; }
    friend IteratorIndeksu operator+(IteratorIndeksu a, difference_type d) { return a += d; }
    friend IteratorIndeksu operator+(difference_type d, IteratorIndeksu a) { return a += d; }
    friend IteratorIndeksu operator-(IteratorIndeksu a, difference_type d) { return a -= d; }
    friend difference_type operator-(const IteratorIndeksu& a, const IteratorIndeksu& b) {
        return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
    }
    friend auto operator<=>(const IteratorIndeksu& a, const IteratorIndeksu& b) { return a.i_ <=> b.i_; }
    friend bool operator==(const IteratorIndeksu& a, const IteratorIndeksu& b) { return a.i_ == b.i_; }
    // The place in the list (0 for the first row).
    std::size_t indeks() const { return i_; }

private:
    Lista* l_ = nullptr;
    std::size_t i_ = 0;
};
