#include "UpdateTestSupport.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace korvel::test {

struct TestSigningKey::Key {
    EVP_PKEY* pair = nullptr;
    ~Key() { EVP_PKEY_free(pair); }
};

TestSigningKey::TestSigningKey() : key_(std::make_unique<Key>()) {
    key_->pair = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    BIO* output = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(output, key_->pair);
    char* data = nullptr;
    const long length = BIO_get_mem_data(output, &data);
    publicPem_ = QByteArray(data, static_cast<qsizetype>(length));
    BIO_free(output);

    const QString path = folder_.filePath(QStringLiteral("update-signing-key.pem"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(publicPem_);
    }
    previousKeyPath_ = qgetenv("KORVEL_UPDATE_KEY");
    qputenv("KORVEL_UPDATE_KEY", path.toLocal8Bit());
}

TestSigningKey::~TestSigningKey() {
    if (previousKeyPath_.isEmpty()) {
        qunsetenv("KORVEL_UPDATE_KEY");
    } else {
        qputenv("KORVEL_UPDATE_KEY", previousKeyPath_);
    }
}

QByteArray TestSigningKey::sign(const QByteArray& data) const {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    QByteArray signature(64, '\0');
    size_t length = static_cast<size_t>(signature.size());
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key_->pair);
    EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                   reinterpret_cast<const unsigned char*>(data.constData()),
                   static_cast<size_t>(data.size()));
    EVP_MD_CTX_free(context);
    signature.resize(static_cast<qsizetype>(length));
    return signature;
}

ScopedEnvironment::ScopedEnvironment(const char* name, const QString& value)
    : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
    qputenv(name, value.toLocal8Bit());
}

ScopedEnvironment::~ScopedEnvironment() {
    if (wasSet_) {
        qputenv(name_, previous_);
    } else {
        qunsetenv(name_);
    }
}

}  // namespace korvel::test
