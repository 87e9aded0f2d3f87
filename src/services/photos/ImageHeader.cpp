#include "services/photos/ImageHeader.h"

namespace Vosk::Camera::ImageHeader {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t kPngSizeOffset = 16;
constexpr std::string_view kJpegSignature = "\xff\xd8";
constexpr char kMarkerPrefix = '\xff';
constexpr char kBaselineFrame = '\xc0';

int BigEndian(std::string_view data, size_t offset, size_t length) {
    uint32_t number = 0;
    for (const char byte : data.substr(offset, length)) {
        number = number << 8 | uint8_t(byte);
    }
    return int(number);
}

Dimension OfPng(std::string_view data) {
    if (data.size() < kPngSizeOffset + 8) return Dimension::ZERO;
    return {BigEndian(data, kPngSizeOffset, 4), BigEndian(data, kPngSizeOffset + 4, 4)};
}

Dimension OfJpeg(std::string_view data) {
    constexpr size_t kFrameHeaderSize = 9;
    size_t at = kJpegSignature.size();
    while (at + kFrameHeaderSize <= data.size() && data[at] == kMarkerPrefix) {
        if (data[at + 1] == kBaselineFrame) return {BigEndian(data, at + 7, 2), BigEndian(data, at + 5, 2)};
        at += size_t(BigEndian(data, at + 2, 2)) + 2;
    }
    return Dimension::ZERO;
}

}  // namespace

Dimension GetDimensions(std::string_view imageData) {
    if (imageData.starts_with(kPngSignature)) return OfPng(imageData);
    return imageData.starts_with(kJpegSignature) ? OfJpeg(imageData) : Dimension::ZERO;
}

}  // namespace Vosk::Camera::ImageHeader
