'use client';

import { useEffect, useState, type ReactNode } from 'react';
import { useSWRConfig } from 'swr';
import { SettingsField, SettingsInput, SettingsSelect } from '@/components/settings/settings-field';
import { SettingsToggleRow } from '@/components/settings/toggle-switch';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import {
  apiErrorText,
  approveToast,
  bookingUrlChange,
  draftWeekDisabled,
  draftWeekToast,
  googleNotice,
  HOURS,
  weeklySettings,
  WEEKDAYS,
} from '@/lib/reviews/rules';
import type { WeeklyGooglePost } from '@/lib/reviews/types';
import { GooglePostCard } from './google-post-card';
import { SETTINGS_KEY, type DashboardSettings } from '@/lib/settings/types';

/** The weekly Google "What's New" post: its settings, this week's draft and the posts to approve. */
export function WeeklyPostsPanel({
  record,
  posts,
  onPostsChanged,
}: {
  record: DashboardSettings | undefined;
  posts: readonly WeeklyGooglePost[];
  onPostsChanged(): Promise<unknown>;
}) {
  const toast = useToast();
  const { mutate } = useSWRConfig();
  const [busy, setBusy] = useState(false);
  const [edits, setEdits] = useState<Record<string, string>>({});
  const weekly = weeklySettings(record?.settings);
  const [booking, setBooking] = useState(weekly.bookingUrl);
  const notice = googleNotice(record);
  const connected = record?.integrations?.google_business === true;
  const businessName = typeof record?.settings?.business_name === 'string' ? record.settings.business_name : undefined;

  useEffect(() => setBooking(weekly.bookingUrl), [weekly.bookingUrl]);

  async function run(work: () => Promise<void>) {
    if (busy) return;
    setBusy(true);
    try {
      await work();
    } finally {
      setBusy(false);
    }
  }

  const change = (key: string, value: unknown) =>
    run(async () => {
      try {
        await api.patchSettings({ [key]: value });
        await mutate(SETTINGS_KEY);
      } catch (error) {
        toast({
          kind: 'error',
          title: "Couldn't save Google post settings",
          description: apiErrorText(error, 'Try again.'),
        });
      }
    });

  const draftWeek = () =>
    run(async () => {
      try {
        await api.draftGooglePost();
        await onPostsChanged();
        toast({ kind: 'success', ...draftWeekToast(weekly.autoPublish) });
      } catch (error) {
        toast({
          kind: 'error',
          title: "Couldn't write this week's post",
          description: apiErrorText(error, 'Try again.'),
        });
      }
    });

  const approve = (post: WeeklyGooglePost) =>
    run(async () => {
      try {
        const edited = edits[post.id];
        if (edited !== undefined && edited !== (post.summary ?? '')) await api.editGooglePost(post.id, edited);
        const reply = await api.approveGooglePost(post.id);
        await onPostsChanged();
        toast(approveToast(reply));
      } catch (error) {
        toast({ kind: 'error', title: "Couldn't post to Google", description: apiErrorText(error, 'Try again.') });
      }
    });

  const off = !weekly.enabled;
  const footer: (post: WeeklyGooglePost) => ReactNode = (post) =>
    post.status === 'published' ? (
      <p className="text-label text-ruvo-text-secondary">
        Posted. Ruvo will not send another update to this listing until next week.
      </p>
    ) : (
      <div className="flex flex-col gap-2">
        <textarea
          aria-label="Post text"
          className="ruvo-field min-h-24 w-full px-3 py-2 text-body"
          value={edits[post.id] ?? post.summary ?? ''}
          onChange={(event) => setEdits((current) => ({ ...current, [post.id]: event.target.value }))}
        />
        <Button className="self-start" disabled={busy} onClick={() => void approve(post)}>
          Approve and post
        </Button>
      </div>
    );

  return (
    <section className="ruvo-ledger flex flex-col gap-4 p-4" aria-labelledby="weekly-posts" data-weekly-posts>
      <div className="flex flex-col gap-1">
        <h2 id="weekly-posts" className="text-body font-semibold text-ruvo-text">
          Weekly Google posts
        </h2>
        <p className="text-body text-ruvo-text-secondary">
          One What’s New post per connected listing each week. Off by default. Approve first, or turn on auto-publish.
        </p>
      </div>
      {notice === 'connect' ? (
        <p className="text-body text-ruvo-text-secondary" data-google-notice="connect">
          Connect Google Business Profile in Settings → Integrations first.
        </p>
      ) : notice === 'reconnect' ? (
        <p className="text-body text-ruvo-crit" data-google-notice="reconnect">
          Google needs you to sign in again so Ruvo can post updates. Reconnect Google Business Profile in Settings →
          Integrations.
        </p>
      ) : null}
      <div className="flex flex-col">
        <SettingsToggleRow
          label="Write one Google post each week"
          checked={weekly.enabled}
          disabled={busy}
          onChange={(value) => void change('gbp_autopost_enabled', value)}
        />
        <SettingsToggleRow
          label="Post automatically (skip approval)"
          checked={weekly.autoPublish}
          disabled={busy || off}
          onChange={(value) => void change('gbp_autopost_auto_publish', value)}
        />
        <SettingsToggleRow
          label="Pause weekly posts"
          checked={weekly.paused}
          disabled={busy || off}
          onChange={(value) => void change('gbp_autopost_paused', value)}
        />
      </div>
      <div className="grid gap-3 md:grid-cols-3">
        <SettingsField label="Weekday">
          <SettingsSelect
            name="gbp_autopost_weekday"
            value={weekly.weekday}
            disabled={busy || off}
            onChange={(event) => void change('gbp_autopost_weekday', Number(event.target.value))}
          >
            {WEEKDAYS.map((day, index) => (
              <option key={day} value={index}>
                {day}
              </option>
            ))}
          </SettingsSelect>
        </SettingsField>
        <SettingsField label="Local hour">
          <SettingsSelect
            name="gbp_autopost_hour"
            value={weekly.hour}
            disabled={busy || off}
            onChange={(event) => void change('gbp_autopost_hour', Number(event.target.value))}
          >
            {HOURS.map((label, hour) => (
              <option key={label} value={hour}>
                {label}
              </option>
            ))}
          </SettingsSelect>
        </SettingsField>
        <SettingsField label="Booking URL (optional)">
          <SettingsInput
            name="gbp_booking_url"
            placeholder="https://"
            value={booking}
            disabled={busy || off}
            onChange={(event) => setBooking(event.target.value)}
            onBlur={() => {
              const next = bookingUrlChange(weekly.bookingUrl, booking);
              if (next !== undefined) void change('gbp_booking_url', next);
            }}
          />
        </SettingsField>
      </div>
      {weekly.paused ? (
        <p className="text-body text-ruvo-warn">Paused. Ruvo will not write or post until you turn pause off.</p>
      ) : null}
      <Button
        kind="ghost"
        className="self-start"
        disabled={draftWeekDisabled(weekly, busy, connected)}
        onClick={() => void draftWeek()}
      >
        Draft this week
      </Button>
      {posts.length === 0 ? (
        <p className="text-body text-ruvo-text-secondary" data-no-posts>
          No Google posts this week yet. Turn the toggle on, then draft this week after Google is connected.
        </p>
      ) : (
        <div className="flex flex-col gap-3">
          {posts.map((post) => (
            <GooglePostCard
              key={post.id}
              post={post}
              businessName={businessName}
              text={edits[post.id] ?? post.summary ?? ''}
              footer={footer(post)}
            />
          ))}
        </div>
      )}
    </section>
  );
}
