#pragma once

#include "StoreRows.h"

#include <QStringList>

#include <optional>

// The reference lists of a catalogue: its categories (Categories), its media (Medium), and
// the reports it offers (Reports). Lists are read in the engine's text order, which ignores
// case, and rows that read alike keep the order they were stored in.
class ListStore
{
public:
    explicit ListStore(Database db) : m_db(std::move(db)) {}

    // One stored row of a list, by its row id: rows may read alike, so a row is never
    // found by its text.
    struct Category
    {
        qint64 rowId = 0;
        QString name;
    };
    struct Medium
    {
        qint64 rowId = 0;
        QString code;
        QString description;
    };

    [[nodiscard]] Result<bool> hasCategories() const;
    // The categories' names in order.
    [[nodiscard]] Result<QStringList> categories() const;
    [[nodiscard]] Result<QList<Category>> categoryRows() const;
    // Stored as given, blanks around it included.
    [[nodiscard]] Outcome addCategory(const QString &name) const;
    // Deletes the row shown, only while it still reads as shown: RecordDeleted when it has
    // gone meanwhile (its row id may since have been given to another row).
    [[nodiscard]] Outcome removeCategory(const Category &shown) const;
    // Whether the row still reads as shown (none: gone, or given to another row meanwhile).
    [[nodiscard]] Result<bool> isListed(const Category &shown) const;

    [[nodiscard]] Result<bool> hasMedia() const;
    // The media's codes in order.
    [[nodiscard]] Result<QStringList> mediumCodes() const;
    // The media in code order.
    [[nodiscard]] Result<QList<Medium>> media() const;
    [[nodiscard]] Outcome addMedium(const QString &description, const QString &code) const;
    // Likewise: only while the row still holds the code and description shown.
    [[nodiscard]] Outcome removeMedium(const Medium &shown) const;
    [[nodiscard]] Result<bool> isListed(const Medium &shown) const;

    // The reports in the order they were stored: name, description and template file.
    struct Report
    {
        QString name;
        QString description;
        QString filename;
    };
    [[nodiscard]] Result<QList<Report>> reports() const;

private:
    Database m_db;
};
