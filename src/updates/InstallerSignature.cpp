/*
 * Finds the update signing public key, reads its PEM bytes and checks an Ed25519 detached
 * signature over given data with OpenSSL. The key path is looked up in order: environment
 * variable, then saved update source, then shipped data folder. Each OpenSSL object is held by a
 * unique_ptr with its matching free function, so it is released on every return path.
 */
#include "updates/InstallerSignature.h"

#include "data/WorkingFolder.h"
#include "updates/UpdateSource.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace korvel::updates {
namespace {

struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct DigestContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

constexpr int kEd25519SignatureSize = 64;

}  // namespace

QString SigningKeyPath() {
    const QString fromEnvironment = qEnvironmentVariable("KORVEL_UPDATE_KEY");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const QString saved = SavedUpdateSource().signingKeyPath;
    if (!saved.isEmpty()) {
        return saved;
    }
    return data::ShippedDataPath() + QStringLiteral("/update-signing-key.pem");
}

// On failure this returns an empty array. VerifyDetachedSignature rejects an empty key, so an
// unreadable key makes verification fail.
QByteArray ReadSigningKey(QString* error) {
    QFile file(SigningKeyPath());
    if (!file.open(QIODevice::ReadOnly)) {
        if (error != nullptr) {
            *error = file.errorString();
        }
        return QByteArray();
    }
    return file.readAll();
}

bool VerifyDetachedSignature(const QByteArray& data, const QByteArray& signature,
                             const QByteArray& publicKeyPem) {
    // Ed25519 signatures are exactly 64 bytes, so any other length is rejected before OpenSSL is
    // called.
    if (signature.size() != kEd25519SignatureSize || publicKeyPem.isEmpty()) {
        return false;
    }
    std::unique_ptr<BIO, BioFree> input(
        BIO_new_mem_buf(publicKeyPem.constData(), static_cast<int>(publicKeyPem.size())));
    if (!input) {
        return false;
    }
    std::unique_ptr<EVP_PKEY, KeyFree> key(
        PEM_read_bio_PUBKEY(input.get(), nullptr, nullptr, nullptr));
    // A PEM key that parses but belongs to another algorithm is still refused.
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
    if (!context ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return false;
    }
    // Only a return of 1 means a match. 0 for a mismatch and negative values for errors both give
    // false.
    return EVP_DigestVerify(context.get(),
                            reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(data.constData()),
                            static_cast<size_t>(data.size())) == 1;
}

}  // namespace korvel::updates
