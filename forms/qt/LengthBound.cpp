/*
 * Answers Invalid for text over the bound, so a line edit refuses it; equal length passes.
 */
#include "LengthBound.h"

namespace qbc::qt {

LengthBound::LengthBound(int bound, QObject* parent)
    : QValidator(parent)
    , m_bound(bound)
{
}

QValidator::State LengthBound::validate(QString& input, int&) const
{
    return input.size() > m_bound ? Invalid : Acceptable;
}

} // namespace qbc::qt
