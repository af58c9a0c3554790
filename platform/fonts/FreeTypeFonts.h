#pragma once
// Installed fonts through fontconfig (which face stands for a family name: "Arial" resolves to
// Liberation Sans where fonts-liberation is installed, otherwise to the system's sans face)
// and FreeType (hinted outlines rendered to coverage). Bold and italic are synthesised when the
// matched face lacks them.

#include "platform/SystemFonts.h"

#include <memory>

namespace tw {

class TFreeTypeFonts final : public ISystemFonts {
public:
    TFreeTypeFonts();
    ~TFreeTypeFonts() override;
    TFreeTypeFonts(const TFreeTypeFonts&) = delete;
    TFreeTypeFonts& operator=(const TFreeTypeFonts&) = delete;

    std::unique_ptr<ISystemFontFace> Open(const std::string& family, int32_t cellHeight,
                                          const TFontStyle& style) override;

    struct TLibrary;

private:
    std::shared_ptr<TLibrary> library_; // shared with every face opened, which may outlive this
};

} // namespace tw
