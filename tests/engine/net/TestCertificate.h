/*
 * Makes a 2048-bit RSA key and a certificate for it in memory with OpenSSL, then writes both into
 * the caller's folder and returns the two paths. The certificate has to be filled in before it is
 * signed, because the signature covers the names, dates and extensions.
 */
#pragma once
// A self-signed certificate for 127.0.0.1, written as PEM files, so a test
// can run a TLS server that no system bundle trusts.

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace testing_support {

struct TestCertificate {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

inline TestCertificate WriteSelfSignedCertificate(const std::filesystem::path& folder) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    if (key == nullptr || cert == nullptr) {
        throw std::runtime_error("could not make a test key");
    }
    // Versions count from zero, so 2 means X.509 v3, the version that may carry the extensions
    // added below.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24L * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // With issuer and subject the same, the certificate vouches for itself.
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    // The first letter picks the kind: "IP:" becomes the subject alternative name, "CA:" the basic
    // constraints.
    for (const char* extension : {"IP:127.0.0.1", "CA:TRUE"}) {
        const int nid = extension[0] == 'I' ? NID_subject_alt_name : NID_basic_constraints;
        X509_EXTENSION* made = X509V3_EXT_conf_nid(nullptr, &context, nid, extension);
        X509_add_ext(cert, made, -1);
        // X509_add_ext stores a copy, so this one is still ours to free.
        X509_EXTENSION_free(made);
    }
    X509_sign(cert, key, EVP_sha256());

    TestCertificate files{folder / "cert.pem", folder / "key.pem"};
    FILE* out = std::fopen(files.certificate.c_str(), "w");
    PEM_write_X509(out, cert);
    std::fclose(out);
    out = std::fopen(files.key.c_str(), "w");
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(cert);
    EVP_PKEY_free(key);
    return files;
}

}  // namespace testing_support
