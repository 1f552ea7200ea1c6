#pragma once

#include "engine/figure/figure_setup.h"

namespace engine::figure {

inline bool IsDress(BodyType body, int shirt)
{
    return body == BodyType::Female && shirt == 5;
}

} // namespace engine::figure
