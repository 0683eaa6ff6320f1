#pragma once

#include <QString>
#include <QVariantList>

#include <string>
#include <vector>

struct sqlite3;

// Wildcard patterns as the collector types them in selection dialogs and grid criteria:
// "*" any run of characters, "?" one character, "#" one digit, "[list]" one character of
// the list (ranges such as a-z allowed), "[!list]" one character not in it. Case is
// ignored; "%" and "_" are ordinary characters.
class JetPattern
{
public:
    explicit JetPattern(const QString &pattern);
    explicit JetPattern(const std::u32string &pattern);

    bool matches(const QString &text) const;
    // The text as the engine hands it over: UTF-8, not always well formed.
    bool matchesUtf8(const char *utf8, int length) const;

    // Lower-cases for comparison the way matching does (full Unicode case folding of
    // single code points).
    static char32_t fold(char32_t c);

private:
    struct Token
    {
        enum Kind { Literal, Any, Digit, Star, Set } kind;
        char32_t ch = 0;
        bool negated = false;
        std::vector<std::pair<char32_t, char32_t>> ranges;
    };
    void compile(const std::u32string &pattern);
    bool matchToken(const Token &t, char32_t c) const;
    template<typename Char> bool matchTokens(std::basic_string_view<Char> text) const;
    // The runs between the stars, each compared with the text as Compare says.
    template<typename Compare, typename Char>
    bool matchRuns(std::basic_string_view<Char> text, const std::vector<std::basic_string<Char>> &runs) const;
    template<typename Char> bool matchFolded(std::basic_string_view<Char> text) const;

    std::vector<Token> m_tokens;
    // A pattern of plain characters between stars ("*night*", "Abbey*") is matched by
    // looking for each run of characters in turn, which is most of what collectors type.
    bool m_runsOnly = true;
    bool m_leadingStar = false;
    bool m_trailingStar = false;
    std::vector<std::u32string> m_runs;
    std::vector<std::string> m_asciiRuns; // the same runs when every one is plain ASCII
    bool m_runsAreAscii = true;
    // A run holds a k or an s, which characters beyond ASCII fold to (the Kelvin sign, the
    // long s): only a text of ASCII alone is compared byte for byte then.
    bool m_runsFoldedOnto = false;
};

bool jetLike(const QString &text, const QString &pattern);

// The text as a pattern that matches it whole and nothing else, case ignored for every
// letter: its wildcard characters each stand in brackets.
QString literalPattern(const QString &text);

// The values of a column compared without regard to ASCII case (COLLATE NOCASE) that a
// text matching the pattern can hold: each range from `from` up to, not including, `to`.
// None when the pattern does not begin with a character that bounds its matches.
struct NoCaseRange
{
    QString from;
    QString to;
};
std::vector<NoCaseRange> jetPrefixRanges(const QString &pattern);

// A WHERE test that a column's value matches a pattern, with the values it binds: the
// rows are first bounded by the ranges of the column's index the pattern allows, and the
// pattern is tested on those rows alone. The column is a name of the caller's own.
struct JetCondition
{
    QString sql;
    QVariantList values;
};
JetCondition jetLikeCondition(const QString &column, const QString &pattern);
// The same test for rows read in the column's order (a grid's selection): the ranges are
// joined into one range of the column's index, from the first range that holds a value of
// the table to the end of the last that does, so that the engine reads the rows along the
// index in order, as it does for a single range. Where only the plainest spelling of a
// pattern's first letter occurs (no long s, no Kelvin sign), that is its range alone. The
// table and the column are names of the caller's own.
JetCondition jetLikeConditionInOrder(const QString &table, const QString &column, const QString &pattern);
// The same test split at its ranges: one test a range (one without any range when the
// pattern bounds nothing), each read along the index on its own; the rows that match are
// those of all of them.
std::vector<JetCondition> jetLikeConditionsByRange(const QString &column, const QString &pattern);

// Registers jetlike(value, pattern) on a connection: 1 when value matches, 0 when not,
// NULL when either is NULL. The pattern is compiled once per statement. False when the
// engine refused it: a connection without it would fail every wildcard search later.
[[nodiscard]] bool registerJetLike(sqlite3 *db);
