#pragma once

#include <functional>

// While it lives, every connection opened to a database file knows the SQL function probe():
// a test writes it into a statement of its own (a report's, a graph's) to run code at the
// moment the engine reaches it, on the thread that runs the statement. It returns 1. One
// probe at a time.
class EngineProbe
{
public:
    explicit EngineProbe(std::function<void()> reached);
    ~EngineProbe();
    EngineProbe(const EngineProbe &) = delete;
    EngineProbe &operator=(const EngineProbe &) = delete;

private:
    std::function<void()> m_reached;
};
