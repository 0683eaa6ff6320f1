#pragma once

#include <QString>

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
    bool matches(const std::u32string &foldedText) const;

    // Lower-cases for comparison the way matching does (full Unicode case folding of
    // single code points).
    static char32_t fold(char32_t c);
    static std::u32string foldUtf8(const char *utf8, int length);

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

    std::vector<Token> m_tokens;
};

bool jetLike(const QString &text, const QString &pattern);

// Registers jetlike(value, pattern) on a connection: 1 when value matches, 0 when not,
// NULL when either is NULL. The pattern is compiled once per statement.
void registerJetLike(sqlite3 *db);
