#pragma once

#include <QString>

#include <exception>

namespace mivo {

// A runtime error as the program reports it: a number, the routine that
// raised it and a description. Settings routines catch these and show
// "number, description" to the author.
struct RuntimeError : std::exception
{
    qint32 number = 0;
    QString source;
    QString description;

    RuntimeError(qint32 num, QString src, QString desc)
        : number(num), source(std::move(src)), description(std::move(desc))
    {
    }
    const char *what() const noexcept override { return "mivo::RuntimeError"; }

    // The classic run-time errors the program raises itself.
    static RuntimeError typeMismatch(const QString &src = {});
    static RuntimeError overflow(const QString &src = {});
    static RuntimeError invalidPropertyValue(const QString &src = {});
    static RuntimeError invalidArgument(const QString &src = {});
};

// Object-error base of the settings key object's own error numbers.
inline constexpr qint32 kObjectErrorBase = qint32(0x80040000u);

} // namespace mivo
