'use client';

import { RefreshCw } from 'lucide-react';

const page = {
  margin: 0,
  minHeight: '100vh',
  display: 'grid',
  placeItems: 'center',
  background: '#0a0f1e',
  color: '#f3efe5',
  fontFamily: 'system-ui, sans-serif',
} as const;
const panel = {
  maxWidth: '32rem',
  padding: '2rem',
  border: '1px solid #ffffff1f',
  borderRadius: '1rem',
  display: 'flex',
  flexDirection: 'column',
  gap: '0.75rem',
} as const;
const button = {
  display: 'inline-flex',
  alignItems: 'center',
  gap: '0.5rem',
  minHeight: '44px',
  padding: '0 1rem',
  border: 0,
  borderRadius: '0.5rem',
  background: '#d6b15a',
  color: '#0a0f1e',
  fontWeight: 600,
  cursor: 'pointer',
} as const;

/** The root layout itself failed: a document of its own, styled inline since no style sheet may have loaded. */
export function GlobalError({ error, reset }: { error: Error & { digest?: string }; reset: () => void }) {
  return (
    <html lang="en">
      <body style={page}>
        <main role="alert" style={panel}>
          <p
            style={{
              margin: 0,
              letterSpacing: '0.12em',
              textTransform: 'uppercase',
              fontSize: '0.75rem',
              color: '#d6b15a',
            }}
          >
            Ruvo · System notice
          </p>
          <h1 style={{ margin: 0, fontFamily: 'Georgia, serif', fontSize: '1.75rem' }}>
            The dashboard couldn’t mount.
          </h1>
          <p style={{ margin: 0, color: '#9da4ae' }}>
            Something broke before the editorial layout could load. Ruvo is still answering calls — only this screen is
            affected. Reloading usually clears it.
          </p>
          {error.digest ? (
            <p style={{ margin: 0, fontFamily: 'monospace', fontSize: '0.85rem' }}>Reference: {error.digest}</p>
          ) : null}
          <div style={{ display: 'flex', gap: '1rem', alignItems: 'center' }}>
            <button type="button" style={button} onClick={() => reset()}>
              <RefreshCw size={16} aria-hidden="true" />
              Reload Ruvo
            </button>
            <a href="/" style={{ color: '#d6b15a' }}>
              Sign in again
            </a>
          </div>
        </main>
      </body>
    </html>
  );
}
