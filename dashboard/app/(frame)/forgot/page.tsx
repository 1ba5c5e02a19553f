import { ForgotPage } from '@/components/auth/forgot-page';

export default function Page() {
  return <ForgotPage />;
}
