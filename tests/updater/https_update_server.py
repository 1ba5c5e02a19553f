#!/usr/bin/env python3
"""A loopback HTTPS server standing in for the update service in tests.

Serves the routes of ROOT/routes.json, read afresh for every request:
  {"/path": {"status": 200, "file": "name-in-ROOT", "headers": {"Location": "..."}}}
  (no "file": an empty body; "headers" optional)
Every request is appended to ROOT/requests.jsonl as {"path": ..., "headers": {...}}.
Prints the port it listens on, then serves until its standard input closes or a time limit passes,
so it never outlives the test that started it.
"""
import argparse
import http.server
import json
import os
import ssl
import sys
import threading

LIFETIME_SECONDS = 120


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    args = parser.parse_args()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def do_GET(self):
            with open(os.path.join(args.root, "requests.jsonl"), "a") as log:
                log.write(json.dumps({"path": self.path, "headers": dict(self.headers.items())}) + "\n")
            try:
                with open(os.path.join(args.root, "routes.json")) as f:
                    routes = json.load(f)
            except FileNotFoundError:
                routes = {}
            route = routes.get(self.path, {"status": 404})
            body = b""
            if "file" in route:
                with open(os.path.join(args.root, route["file"]), "rb") as f:
                    body = f.read()
            self.send_response(route["status"])
            for name, value in route.get("headers", {}).items():
                self.send_header(name, value)
            if route["status"] != 204:
                self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if route["status"] != 204:
                self.wfile.write(body)

        def log_message(self, *_):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)

    def stop_when_stdin_closes():
        sys.stdin.read()
        server.shutdown()

    threading.Thread(target=stop_when_stdin_closes, daemon=True).start()
    threading.Timer(LIFETIME_SECONDS, server.shutdown).start()
    server.serve_forever()
    os._exit(0)


if __name__ == "__main__":
    main()
