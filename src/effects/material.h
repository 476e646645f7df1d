#pragma once
// A renderer's material: named colour vectors ("_EmissionColor") and named pictures
// ("_MainTex", "_ShadowTex"). The front end reads them when it draws the object.
#include <map>
#include <optional>
#include <string>

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    friend bool operator==(const Vec4&, const Vec4&) = default;
};

class Material {
  public:
    void SetColor(const std::string& property, Vec4 value) { colors_[property] = value; }
    // A property never set reads as zero, as a fresh material's would.
    Vec4 GetColor(const std::string& property) const;
    bool HasColor(const std::string& property) const { return colors_.count(property) != 0; }

    void SetTexture(const std::string& property, std::string picture) { textures_[property] = std::move(picture); }
    std::optional<std::string> GetTexture(const std::string& property) const;

  private:
    std::map<std::string, Vec4> colors_;
    std::map<std::string, std::string> textures_;
};
