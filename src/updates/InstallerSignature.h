#pragma once

#include <QByteArray>
#include <QString>

// The downloaded installer is started only when it carries the vendor's Ed25519 signature.
namespace korvel::updates {

// Where the vendor's public key (PEM) is read from: $KORVEL_UPDATE_KEY when set, else the key
// saved with the update source on the settings page, else the file "update-signing-key.pem" of
// the application's shipped data.
QString SigningKeyPath();

// Reads the public key file; empty with `error` set when it cannot be read.
QByteArray ReadSigningKey(QString* error = nullptr);

// True when `signature` (the 64 raw bytes of a detached Ed25519 signature) signs `data` under
// the PEM public key. A key that is not an Ed25519 public key verifies nothing.
bool VerifyDetachedSignature(const QByteArray& data, const QByteArray& signature,
                             const QByteArray& publicKeyPem);

}  // namespace korvel::updates
