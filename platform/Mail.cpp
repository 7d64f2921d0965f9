#include "platform/Mail.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>

namespace platform {

namespace {

std::string Base64(const std::string& bytes, bool lineBreaks) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t column = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[v & 63] : '=';
        column += 4;
        if (lineBreaks && column >= 76) {
            out += "\r\n";
            column = 0;
        }
    }
    if (lineBreaks && column > 0) out += "\r\n";
    return out;
}

bool Ascii(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

// A header value; text beyond ASCII as an encoded word.
std::string HeaderText(const std::string& value) {
    const std::string v = WithoutLineBreaks(value);
    return Ascii(v) ? v : "=?windows-1252?B?" + Base64(v, false) + "?=";
}

std::string Joined(const std::vector<std::string>& list) {
    std::string out;
    for (const auto& a : list) out += (out.empty() ? "" : ", ") + WithoutLineBreaks(a);
    return out;
}

std::string DateHeader() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S +0000", &utc);
    return text;
}

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Body lines end in CR LF whatever the caller wrote.
std::string CrLf(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

struct Upload {
    std::string data;
    std::size_t pos = 0;
};

size_t OnRead(char* buffer, size_t size, size_t n, void* self) {
    auto* up = static_cast<Upload*>(self);
    const std::size_t room = size * n, left = up->data.size() - up->pos, k = std::min(room, left);
    std::memcpy(buffer, up->data.data() + up->pos, k);
    up->pos += k;
    return k;
}

// The whole message as it is handed to the server; false when the attachment cannot be read.
bool Compose(const MailMessage& m, std::string& out, std::string& problem) {
    std::ostringstream s;
    s << "Date: " << DateHeader() << "\r\n";
    s << "From: " << WithoutLineBreaks(m.from) << "\r\n";
    s << "To: " << Joined(m.to) << "\r\n";
    if (!m.cc.empty()) s << "Cc: " << Joined(m.cc) << "\r\n";
    s << "Subject: " << HeaderText(m.subject) << "\r\n";
    for (const auto& h : m.headers) s << WithoutLineBreaks(h) << "\r\n";
    s << "MIME-Version: 1.0\r\n";
    const std::string textHead = "Content-Type: text/plain; charset=windows-1252\r\nContent-Transfer-Encoding: 8bit\r\n";
    if (m.attachment.empty()) {
        s << textHead << "\r\n" << CrLf(m.body);
        out = s.str();
        return true;
    }
    std::ifstream in(m.attachment, std::ios::binary);
    if (!in) {
        problem = "The attachment cannot be read: " + BaseName(m.attachment);
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::mt19937_64 rng(static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const std::string boundary = "VELT-part-" + std::to_string(rng());
    const std::string name = HeaderText(BaseName(m.attachment));
    s << "Content-Type: multipart/mixed; boundary=\"" << boundary << "\"\r\n\r\n";
    s << "--" << boundary << "\r\n" << textHead << "\r\n" << CrLf(m.body) << "\r\n";
    s << "--" << boundary << "\r\n";
    s << "Content-Type: application/octet-stream; name=\"" << name << "\"\r\n";
    s << "Content-Transfer-Encoding: base64\r\n";
    s << "Content-Disposition: attachment; filename=\"" << name << "\"\r\n\r\n";
    s << Base64(bytes.str(), true);
    s << "--" << boundary << "--\r\n";
    out = s.str();
    return true;
}

std::string Address(const std::string& a) {
    const std::string t = WithoutLineBreaks(a);
    const auto b = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : t.substr(b, e - b + 1);
}

}  // namespace

std::string WithoutLineBreaks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

MailResult SendMail(const MailMessage& m) {
    MailResult result;
    Upload up;
    if (!Compose(m, up.data, result.description)) {
        result.code = CURLE_READ_ERROR;
        return result;
    }
    CURL* e = curl_easy_init();
    if (!e) {
        result.code = CURLE_FAILED_INIT;
        result.description = curl_easy_strerror(CURLE_FAILED_INIT);
        return result;
    }
    char errorText[CURL_ERROR_SIZE] = {0};
    const std::string url = std::string(m.implicitTls ? "smtps://" : "smtp://") + WithoutLineBreaks(m.server) + ":" +
                            std::to_string(m.port);
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, m.connectTimeoutSeconds);
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, m.connectTimeoutSeconds);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, m.caFile.c_str());
    if (!m.user.empty()) {
        curl_easy_setopt(e, CURLOPT_USERNAME, m.user.c_str());
        curl_easy_setopt(e, CURLOPT_PASSWORD, m.password.c_str());
        // The password never crosses the network in clear when the server can do better.
        if (!m.implicitTls) curl_easy_setopt(e, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    }
    const std::string from = "<" + Address(m.from) + ">";
    curl_easy_setopt(e, CURLOPT_MAIL_FROM, from.c_str());
    curl_slist* rcpt = nullptr;
    for (const auto* list : {&m.to, &m.cc})
        for (const auto& a : *list)
            if (!Address(a).empty()) rcpt = curl_slist_append(rcpt, ("<" + Address(a) + ">").c_str());
    curl_easy_setopt(e, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(e, CURLOPT_READFUNCTION, &OnRead);
    curl_easy_setopt(e, CURLOPT_READDATA, &up);
    curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(up.data.size()));
    const CURLcode rc = curl_easy_perform(e);
    result.code = static_cast<int>(rc);
    if (rc != CURLE_OK) result.description = errorText[0] ? errorText : curl_easy_strerror(rc);
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(e);
    return result;
}

}  // namespace platform
