#pragma once

#include "DbError.h"

#include <type_traits>
#include <utility>
#include <variant>

// One way to say it failed. A call that can fail gives back a Result: its value, or the
// error that kept it from one; a call with no value to give back gives an Outcome (done,
// or the error). The error travels with the answer, so no caller reads it back from the
// connection afterwards, where a later statement may already have replaced it, and a
// result that is not looked at is a fault the compiler reports.
//
// The error is the engine's DbError, numbered as the windows expect, also where the
// program makes or reads a catalogue file on its own (a new catalogue's copy takes
// DbError's file numbers). A layer whose failures are none of the engine's and carry
// numbers of their own that the user is shown (a report's template faults) gives its own
// error type as the second argument: like DbError, a number, a text, isError(), and "no
// error" when made empty. An answer that is not a failure (no such row; nothing stored
// because the record it hangs on has gone) is part of the value, never an error and never
// a bool beside one. Where the user is told, one routine turns the failed result into the
// message.
template<typename T, typename E = DbError> class [[nodiscard]] Result
{
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(E error) : m_state(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    // Not for a yes-or-no answer: `if (!exists)` would read "could not ask" where "no" was
    // meant. Such a result says ok() and *value apart.
    explicit operator bool() const requires(!std::is_same_v<T, bool>) { return ok(); }

    // The value; only when ok().
    const T &value() const & { return std::get<T>(m_state); }
    T &value() & { return std::get<T>(m_state); }
    // Moved out of a result about to go: `for (row : db.query(sql).value().rows)` keeps
    // the rows alive through the loop, where a reference would be left dangling.
    T value() && { return std::get<T>(std::move(m_state)); }
    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    T operator*() && { return std::move(*this).value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }

    // The value, or `fallback` where the error needs no telling.
    T value_or(T fallback) const & { return ok() ? value() : std::move(fallback); }
    T value_or(T fallback) && { return ok() ? std::move(*this).value() : std::move(fallback); }

    // The error; no error when ok().
    E error() const { return ok() ? E() : std::get<E>(m_state); }

    // Alike when both hold equal values, or both the same error.
    friend bool operator==(const Result &a, const Result &b)
    {
        if (a.ok() != b.ok())
            return false;
        return a.ok() ? a.value() == b.value() : a.error().number == b.error().number;
    }

private:
    std::variant<T, E> m_state;
};

// A call that gives back no value: done, or the error.
template<typename E> class [[nodiscard]] Result<void, E>
{
public:
    Result() = default;
    Result(E error) : m_error(std::move(error)) {}
    // Whether a call that gives back a value was done, where its value is not wanted: said
    // out loud, so that no yes-or-no answer is ever taken for "done" unawares.
    template<typename U> explicit Result(const Result<U, E> &result) : m_error(result.error()) {}

    bool ok() const { return !m_error.isError(); }
    explicit operator bool() const { return ok(); }
    const E &error() const { return m_error; }

private:
    E m_error;
};

using Outcome = Result<void>;
