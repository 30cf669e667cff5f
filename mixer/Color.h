#pragma once

#include <cstdint>

namespace huemix {

// A colour packed as the settings and palette files store it: red in the low
// byte, then green, then blue. Any 32-bit value may be stored and is kept as
// it is; only the low three bytes are colour.
class Color final {
public:
    constexpr Color() = default;
    // Each channel's low 8 bits.
    constexpr Color(int red, int green, int blue);
    constexpr explicit Color(std::uint32_t packed);

    constexpr int red() const;
    constexpr int green() const;
    constexpr int blue() const;
    constexpr std::uint32_t packed() const;
    // The colour alone, the high byte cleared.
    constexpr Color rgb() const;

private:
    std::uint32_t m_packed = 0;
};

constexpr bool operator==(Color first, Color second);
constexpr bool operator!=(Color first, Color second);

// constexpr needs the definitions here.
constexpr Color::Color(int red, int green, int blue)
    : m_packed(static_cast<std::uint32_t>(red & 0xFF) | static_cast<std::uint32_t>(green & 0xFF) << 8
               | static_cast<std::uint32_t>(blue & 0xFF) << 16)
{
}

constexpr Color::Color(std::uint32_t packed) : m_packed(packed) {}

constexpr int Color::red() const { return static_cast<int>(m_packed & 0xFF); }
constexpr int Color::green() const { return static_cast<int>((m_packed >> 8) & 0xFF); }
constexpr int Color::blue() const { return static_cast<int>((m_packed >> 16) & 0xFF); }
constexpr std::uint32_t Color::packed() const { return m_packed; }
constexpr Color Color::rgb() const { return Color(m_packed & 0xFFFFFF); }

constexpr bool operator==(Color first, Color second) { return first.packed() == second.packed(); }
constexpr bool operator!=(Color first, Color second) { return !(first == second); }

} // namespace huemix
