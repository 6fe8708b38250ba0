#pragma once

// The Qt side of the core's seams: message boxes.

#include "core/Seams.h"

class QtMeldungen final : public IMeldungen {
public:
    void fehler(const QString& text) override;
    void warnung(const QString& text) override;
    void information(const QString& text) override;
    bool frage(const QString& text) override;
};
