// The most characters an edit box takes.
#pragma once

#include <QValidator>

namespace qbc::qt {

// A refused edit leaves the box as it was before the edit.
class LengthBound final : public QValidator {
public:
    LengthBound(int bound, QObject* parent);

    State validate(QString& input, int&) const override;

private:
    int m_bound;
};

} // namespace qbc::qt
