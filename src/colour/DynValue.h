#pragma once

#include <QString>

#include <variant>

namespace mivo {

// A value that holds either text or a number, as the colour conversions take
// and return them: a colour number in, six-digit text out, or the reverse.
class DynValue
{
public:
    DynValue() : m_v(QString()) {}
    DynValue(int n) : m_v(qint64(n)) {}
    DynValue(qint64 n) : m_v(n) {}
    DynValue(unsigned n) : m_v(qint64(n)) {}
    DynValue(double d) : m_v(d) {}
    DynValue(QString s) : m_v(std::move(s)) {}
    DynValue(const char16_t *s) : m_v(QString::fromUtf16(s)) {}

    bool isText() const { return std::holds_alternative<QString>(m_v); }
    bool isInteger() const { return std::holds_alternative<qint64>(m_v); }
    bool isNumber() const { return !isText(); }

    // The text form: text as it is, an integer as its decimal digits ("0").
    QString toText() const;
    // The number of a number; for text, its leading number (0 when none).
    double toNumber() const;
    // The integer held (0 for text and fractions are rounded half to even).
    qint64 toInteger() const;

    friend bool operator==(const DynValue &, const DynValue &) = default;

private:
    std::variant<QString, qint64, double> m_v;
};

} // namespace mivo
