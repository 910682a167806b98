#pragma once

#include <QDateTime>

namespace mivo {

// The current local date and time; tests install a clock that stands still.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};

class FixedClock : public Clock
{
public:
    explicit FixedClock(QDateTime at) : m_at(std::move(at)) {}
    QDateTime now() const override { return m_at; }
    void set(const QDateTime &at) { m_at = at; }

private:
    QDateTime m_at;
};

// The system's clock.
inline Clock &systemClock()
{
    static Clock clock;
    return clock;
}

} // namespace mivo
