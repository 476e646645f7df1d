/*
 * Looks up named colours and pictures without adding entries: a missing colour reads as zeros, a
 * missing picture as nullopt.
 */
#include "effects/material.h"

Vec4 Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Vec4{} : it->second;
}

std::optional<std::string> Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    if (it == textures_.end()) return std::nullopt;
    return it->second;
}
