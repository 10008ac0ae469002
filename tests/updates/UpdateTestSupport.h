#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace korvel::test {

// An Ed25519 key pair made for one test: the public key is written as a PEM file and put into
// KORVEL_UPDATE_KEY for as long as the object lives; bodies are signed with the private key.
class TestSigningKey {
public:
    TestSigningKey();
    ~TestSigningKey();
    TestSigningKey(const TestSigningKey&) = delete;
    TestSigningKey& operator=(const TestSigningKey&) = delete;

    QByteArray sign(const QByteArray& data) const;
    QByteArray publicKeyPem() const { return publicPem_; }

private:
    struct Key;
    std::unique_ptr<Key> key_;
    QByteArray publicPem_;
    QTemporaryDir folder_;
    QByteArray previousKeyPath_;
};

// Sets an environment variable for as long as the object lives.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QString& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray previous_;
};

}  // namespace korvel::test
