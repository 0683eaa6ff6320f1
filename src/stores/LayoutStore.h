#pragma once

#include "ListStore.h"

// The layout of a catalogue made by an earlier version, brought up to the current one in
// place: the chart fields of Albums and Tracks, the musician view's work table, and a
// report list that holds a row.
class LayoutStore
{
public:
    explicit LayoutStore(Database db) : m_db(std::move(db)) {}

    // Whether the catalogue has the current layout: each of the five probes opens (the four
    // pairs of chart fields and the work table) and the report list holds a row. A probe
    // that cannot be read counts as failed: nothing is added on a guess, and the upgrade's
    // own writes fail on the same lock.
    bool isCurrent() const;

    enum class Upgrade { NotNeeded, Updated };
    // Adds what is missing, the report list filled with `reports` when it holds no row, in
    // one transaction; the probes run again before it commits, so a change that cannot be
    // made leaves the file as it was and gives back the engine's error.
    [[nodiscard]] Result<Upgrade> upgrade(const QList<ListStore::Report> &reports) const;

private:
    Database m_db;
};
