'use client';

import { useEffect, useRef, useState } from 'react';
import { Button } from '@/components/ui/button';
import { Card, SectionCard } from '@/components/ui/card';
import { Disclosure } from '@/components/ui/disclosure';
import { useToast } from '@/components/ui/toast';
import { webPersonMailto } from '@/lib/settings/widget';
import { copyText } from '@/lib/clipboard';

const COPIED_MS = 1_800;

const PLATFORMS: readonly [name: string, steps: readonly string[]][] = [
  [
    'Wix',
    [
      'Open your Wix editor and go to Settings → Custom code (or Tracking & Analytics).',
      'Paste the chat button code in the body on all pages, then publish.',
    ],
  ],
  [
    'Squarespace',
    [
      'Open Settings → Developer tools → Code injection.',
      'Paste the chat button code in Footer, then save and refresh your live site.',
    ],
  ],
  [
    'WordPress',
    [
      'In the dashboard, open Appearance → Theme File Editor (or a “Header and Footer Scripts” plugin).',
      'Paste the chat button code in the footer so it appears on every page, then update.',
    ],
  ],
  [
    'GoDaddy',
    [
      'Open your GoDaddy website editor and look for Header / Footer code or Tracking code.',
      'Paste the chat button code in the footer section that appears on every page, then publish.',
    ],
  ],
];

/** How to put the chat button on the site: copy it, mail it to the web person, or read the code and the steps. */
export function InstallCard({ snippet, known }: { snippet: string; known: boolean }) {
  const push = useToast();
  const [copied, setCopied] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(
    () => () => {
      if (timer.current) clearTimeout(timer.current);
    },
    [],
  );

  const copy = async () => {
    if (!(await copyText(snippet))) {
      push({ kind: 'error', title: "Couldn't copy", description: 'Open Advanced and copy the code by hand.' });
      return;
    }
    setCopied(true);
    if (timer.current) clearTimeout(timer.current);
    timer.current = setTimeout(() => setCopied(false), COPIED_MS);
    push({ kind: 'success', title: 'Chat button copied' });
  };

  return (
    <SectionCard title="Add chat to your website">
      <div data-install="" className="flex flex-col gap-3">
        <p className="text-body text-ruvo-text-secondary">
          A chat button in the corner of your site. Copy it yourself, or email it to whoever updates your website.
        </p>
        <ol className="list-decimal pl-5 text-body text-ruvo-text-secondary">
          <li>Copy the chat button, or email it to whoever updates your website.</li>
          <li>In Wix, Squarespace, WordPress, or GoDaddy, open header/footer or custom code.</li>
          <li>Paste, publish, then open your site on your phone and tap the chat button.</li>
        </ol>
        <div className="flex flex-wrap gap-2">
          <Button
            disabled={!known}
            title={known ? undefined : 'Finish signing in so we can fill in your shop.'}
            onClick={() => void copy()}
          >
            {copied ? 'Copied' : 'Copy chat button'}
          </Button>
          <a
            className="ruvo-button-ghost inline-flex min-h-11 items-center px-4 text-body"
            href={webPersonMailto(snippet)}
          >
            Email my web person
          </a>
        </div>
        <Disclosure summary="Advanced — show the code">
          <pre
            data-snippet=""
            className="overflow-x-auto whitespace-pre-wrap break-all rounded-(--radius-md) bg-ruvo-surface p-3 font-mono text-label text-ruvo-text"
          >
            {snippet}
          </pre>
        </Disclosure>
        <div className="grid gap-3 md:grid-cols-2">
          {PLATFORMS.map(([name, steps]) => (
            <Card key={name} tone="glass">
              <h3 className="mb-1 text-body font-semibold text-ruvo-text">{name}</h3>
              <ol className="list-decimal pl-5 text-label text-ruvo-text-secondary">
                {steps.map((step) => (
                  <li key={step}>{step}</li>
                ))}
              </ol>
            </Card>
          ))}
        </div>
      </div>
    </SectionCard>
  );
}
