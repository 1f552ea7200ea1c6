/*
 * Hands out watches that share one token, made at the first request; End and Renew mark it dead,
 * so all its watches read as ended at once.
 */
#include "engine/core/lifetime.h"

#include "engine/core/run_wide.h"

namespace engine {

Lifetime::Watch Lifetime::Watched() const
{
    if (!token && !ended)
        token = New<Token>();
    Watch watch;
    watch.token = token;
    return watch;
}

void Lifetime::End()
{
    Renew();
    ended = true;
}

void Lifetime::Renew()
{
    if (token)
        token->alive = false;
    token = nullptr;
    ended = false;
}

const Lifetime& WholeRun()
{
    return RunWide<Lifetime>();
}

} // namespace engine
