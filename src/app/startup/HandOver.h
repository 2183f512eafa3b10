#pragma once

#include "result/Result.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The few bytes a later start sends to the launcher that holds its data folder,
// and the answer it waits for: "summon TOKEN\n", then "ok\n" once the running
// window is expanded and raised. TOKEN is the desktop's activation token for
// the later start (XDG_ACTIVATION_TOKEN), possibly empty: on Wayland only a
// token lets the running window take the focus.
namespace HandOver {

inline constexpr QByteArrayView kSummon = "summon";
inline constexpr QByteArrayView kDone = "ok\n";

QByteArray request(const QByteArray& activationToken);
// The token of a request line (without its line break); nothing for a line
// that is not a request.
std::optional<QByteArray> tokenOf(QByteArrayView line);

// Connects to `serverName` and summons the running launcher, trying again
// while it may still be starting. Succeeds once it has answered; fails when
// it does not answer in time, and at once when the socket's folder is not
// this user's alone or what answers is not this user's: a request carries
// the activation token, which is for the user's own launcher only.
Result<void> send(const QString& serverName, const QByteArray& activationToken, int timeoutMs);

} // namespace HandOver
